// The engines that ours is timed beside, each behind the few calls that the measures make.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct AspellSpeller;
class FSTProcessor;

/// Aspell, in UTF-8, with its dictionary for a language code such as "en_US".
class CAspell {
public:
    explicit CAspell(const std::string& language);
    ~CAspell();
    CAspell(const CAspell&) = delete;
    CAspell& operator=(const CAspell&) = delete;

    bool Check(std::string_view word) const;
    std::vector<std::string> Suggest(std::string_view word) const;

private:
    AspellSpeller* speller = nullptr;
};

/// The analyser of lttoolbox, loaded from a compiled transducer.
class CLttoolbox {
public:
    explicit CLttoolbox(const std::string& path);
    ~CLttoolbox();
    CLttoolbox(const CLttoolbox&) = delete;
    CLttoolbox& operator=(const CLttoolbox&) = delete;

    /// Analyses UTF-8 text, a word a line, through its stream interface: "^word/reading/reading$" a word.
    std::string Analyse(std::string_view text) const;

private:
    std::unique_ptr<FSTProcessor> processor;
};
