// What is measured. Each benchmark reports its figures as counters that are named for their measures.
#pragma once

#include "Workload.h"

#include <benchmark/benchmark.h>
#include <span>
#include <string_view>

/// Who is timed: we, a peer, or ourselves in a simpler setting that a measure compares with.
enum class TSide { Ours, Hunspell, Aspell, Lttoolbox, Single };

constexpr std::string_view SideNames[] = {"ours", "hunspell", "aspell", "lttoolbox", "single"};

struct CBenchmark {
    std::string_view name;
    TSide side = TSide::Ours;
    void (*run)(benchmark::State& state, CWorkload& workload) = nullptr;
    /// It takes long, and its figures are statistics already.
    bool runsOnce = false;
};

std::span<const CBenchmark> GetBenchmarks();
