# A thin front for CMake. Every target installs the Debian packages that it misses.

JOBS ?= $(shell nproc)
LANGUAGES ?= English Russian

.PHONY: build run test languages verify bench fuzz fuzz-coverage sanitize lint format clean

build:
	@scripts/install-packages.sh build
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Builds only the example host and the sample languages, and shows what they can do.
run:
	@scripts/install-packages.sh build
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target morph
	@scripts/tour.sh

test: build
	ctest --preset default -j $(JOBS)

# Full-size languages in build/languages/full, made of data from Debian packages.
languages:
	@scripts/install-packages.sh build $(LANGUAGES)
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target $(LANGUAGES:%=language-%)

verify: languages
	cmake --build --preset default -j $(JOBS) --target $(LANGUAGES:%=verify-%)

# BENCH_OPTIONS go to Google Benchmark, as in BENCH_OPTIONS=--benchmark_filter=analyse.
bench:
	@scripts/install-packages.sh build English Russian bench
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target language-English language-Russian morphology-bench
	build/bin/morphology-bench build/languages/full build/bench.tsv \
		--benchmark_enable_random_interleaving=true $(BENCH_OPTIONS)

FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= language-file language-file-whole user-dictionary dictionary-import cache-index texts words \
	suggestions paradigms recognition

fuzz:
	@scripts/install-packages.sh build fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target fuzzer
	scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# How much of src/ the corpora of the last fuzz runs reach.
fuzz-coverage:
	@scripts/install-packages.sh build fuzz
	cmake --preset fuzz-coverage
	cmake --build --preset fuzz-coverage -j $(JOBS) --target fuzzer
	scripts/fuzz-coverage.sh build/libfuzzer $(FUZZ_TARGETS)

sanitize: sanitize-asan sanitize-tsan

sanitize-%:
	@scripts/install-packages.sh build
	cmake --preset $*
	cmake --build --preset $* -j $(JOBS)
	ctest --preset $* -j $(JOBS)

lint:
	@scripts/install-packages.sh build lint
	cmake --preset default
	JOBS=$(JOBS) scripts/lint.sh

format:
	@scripts/install-packages.sh lint
	git ls-files '*.h' '*.cpp' | xargs clang-format-19 -i

clean:
	rm -rf build
