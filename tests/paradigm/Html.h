// Reads a page as a browser would, enough to tell readable HTML from raw markup.
#pragma once

#include "vexo/UnicodeString.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Finds what is wrong with a fragment of HTML. Every element must be closed in order (but for a line break),
/// every attribute quoted, every "&" an entity, and every element one that shows as it is meant to: tables,
/// paragraphs, headings, links and such, each in a place where it may stand. Inside an element marked
/// `hidden` anything well formed may stand, as a browser shows none of it. No text that shows may be a
/// placeholder of a template.
class CHtmlChecker {
public:
    // Keeps a view, not a copy, so the text passed in must outlive the checker.
    explicit CHtmlChecker(std::u16string_view page) : page(page) {}

    /// The empty text for a sound page.
    std::string FindFault()
    {
        // A reader that finds a fault returns before it moves "at", so the position still points
        // at the culprit for the excerpt below. A reader that finds none moves on by at least one
        // letter, which is what ends this loop.
        while (at < page.size()) {
            const std::optional<std::string> fault = page[at] == u'<' ? ReadTag() : ReadLetter();
            if (fault.has_value()) {
                // Shows up to 20 letters before the fault and 60 in total. With "at" at 5 the
                // excerpt starts at 0, as the min keeps the subtraction from wrapping below zero.
                const std::u16string_view near = page.substr(at - std::min(at, Context), 3 * Context);
                return *fault + " near \"" + Vexo::ToUtf8(near) + "\"";
            }
        }
        return open.empty() ? std::string() : "an element left open";
    }

private:
    static constexpr size_t Context = 20;
    static constexpr std::u16string_view ShownElements[] = {u"a",  u"b",  u"p",     u"div",   u"span",
                                                            u"h3", u"br", u"table", u"tr",    u"th",
                                                            u"td", u"i",  u"em",    u"strong"};
    static constexpr std::u16string_view BlockElements[] = {u"p", u"div", u"table", u"h3"};
    // Compared as prefixes of the text at the ampersand, so "&#" lets through a numeric reference
    // whatever its number.
    static constexpr std::u16string_view Entities[] = {u"&lt;",   u"&gt;",   u"&amp;",
                                                       u"&quot;", u"&apos;", u"&#"};

    struct CTag {
        std::u16string name{};
        bool isEnd = false;
        bool isHidden = false;
    };

    std::u16string_view page;
    size_t at = 0;
    // Names in lower case, the innermost last. A line break is never put here.
    std::vector<std::u16string> open;
    /// The depth of the outermost hidden element, 0 outside one.
    size_t hiddenDepth = 0;

    static bool IsIn(std::span<const std::u16string_view> names, std::u16string_view name)
    {
        return std::ranges::find(names, name) != names.end();
    }

    // Expects text that begins with "%", and so looks for digits from index 1. For "%12% x" the
    // first letter that is no digit is at 3 and is "%", so it is a placeholder. "%%" stops at 1
    // and "%5" runs to the end, so neither is.
    static bool IsPlaceholder(std::u16string_view text)
    {
        if (text.starts_with(u"%P") || text.starts_with(u"%G")) {
            return true;
        }
        const size_t digits = text.find_first_not_of(u"0123456789", 1);
        return digits > 1 && digits != text.npos && text[digits] == u'%';
    }

    std::optional<std::string> ReadLetter()
    {
        const std::u16string_view rest = page.substr(at);
        if (rest[0] == u'&' &&
            !std::ranges::any_of(Entities, [rest](auto name) { return rest.starts_with(name); })) {
            return "a bare &";
        }
        // ReadTag steps over the bracket that ends a tag, so one met here belongs to no tag.
        if (rest[0] == u'>') {
            return "a bare >";
        }
        if (rest[0] == u'%' && hiddenDepth == 0 && IsPlaceholder(rest)) {
            return "a placeholder shows";
        }
        at++;
        return std::nullopt;
    }

    std::optional<std::string> ReadTag()
    {
        const size_t end = page.find(u'>', at);
        if (end == page.npos) {
            return "an open tag";
        }
        // The text between the brackets, without them; for an end tag the slash is then taken off
        // too, so that the name starts at 0 in both cases.
        std::u16string_view text = page.substr(at + 1, end - at - 1);
        CTag tag{.isEnd = text.starts_with(u'/')};
        text.remove_prefix(tag.isEnd ? 1 : 0);
        // A tag without attributes has no space, and find then gives npos, which min turns into
        // the length.
        const size_t nameEnd = std::min(text.find(u' '), text.size());
        // Lowers ASCII letters only, which is enough for "BR" and "br" to count as one element in
        // the lists and when tags are paired.
        for (const char16_t letter : text.substr(0, nameEnd)) {
            tag.name +=
                letter >= u'A' && letter <= u'Z' ? static_cast<char16_t>(letter - u'A' + u'a') : letter;
        }
        // An end tag must stop right after its name, so even a trailing space there is a fault.
        if (tag.name.empty() || (tag.isEnd && nameEnd != text.size())) {
            return "a tag without a name";
        }
        if (std::optional<std::string> fault = ReadAttributes(text.substr(nameEnd), tag)) {
            return fault;
        }
        // Has to come after ReadAttributes, which sets the isHidden that Open goes by.
        if (std::optional<std::string> fault = tag.isEnd ? Close(tag) : Open(tag)) {
            return fault;
        }
        at = end + 1;
        return std::nullopt;
    }

    /// Each is name="value".
    static std::optional<std::string> ReadAttributes(std::u16string_view text, CTag& tag)
    {
        for (text.remove_prefix(std::min(text.find_first_not_of(u' '), text.size())); !text.empty();
             text.remove_prefix(std::min(text.find_first_not_of(u' '), text.size()))) {
            // For hidden="" the equals sign is at 6 and the closing quote at 8, so 9 letters are
            // taken off and the loop skips the spaces before the next attribute. A lone word
            // without a value finds no equals sign and is refused.
            const size_t equals = text.find(u"=\"");
            const size_t close = equals == text.npos ? equals : text.find(u'"', equals + 2);
            if (close == text.npos) {
                return "an attribute without a quoted value";
            }
            tag.isHidden = tag.isHidden || text.substr(0, equals) == u"hidden";
            text.remove_prefix(close + 1);
        }
        return std::nullopt;
    }

    std::optional<std::string> Close(const CTag& tag)
    {
        if (open.empty() || open.back() != tag.name) {
            return "a tag closed out of order";
        }
        open.pop_back();
        // If the hidden element was the third one open, hiddenDepth is 3. Closing its children
        // leaves 3 or more open; closing the element itself leaves 2, and checks of place and
        // placeholders resume.
        if (hiddenDepth > open.size()) {
            hiddenDepth = 0;
        }
        return std::nullopt;
    }

    std::optional<std::string> Open(const CTag& tag)
    {
        // Within a hidden element nothing is checked for place, and a second hidden one leaves the
        // depth alone, so that only the outermost ends the hiding. The hidden element itself is
        // not checked either.
        if (hiddenDepth == 0) {
            if (tag.isHidden) {
                hiddenDepth = open.size() + 1;
            } else if (std::optional<std::string> fault = CheckPlace(tag.name)) {
                return fault;
            }
        }
        if (tag.name != u"br") {
            open.push_back(tag.name);
        }
        return std::nullopt;
    }

    // Must run before the new name is pushed, as it takes the last open element for the parent.
    std::optional<std::string> CheckPlace(std::u16string_view name) const
    {
        if (!IsIn(ShownElements, name)) {
            return "an element that does not show as meant";
        }
        const std::u16string_view parent =
            open.empty() ? std::u16string_view() : std::u16string_view(open.back());
        const bool isCell = name == u"td" || name == u"th";
        // Each comparison works both ways: a row must stand directly in a table and a table may
        // hold only rows, and likewise for cells and rows. A "b" directly in a "tr" fails just as
        // a "td" in a "div" does.
        if ((name == u"tr") != (parent == u"table") || isCell != (parent == u"tr")) {
            return "a table out of shape";
        }
        // Looks at the whole stack and not just the parent, so a "div" in a "b" in a "p" is caught
        // too.
        if (IsIn(BlockElements, name) && std::ranges::count(open, u"p") > 0) {
            return "a block inside a paragraph";
        }
        return std::nullopt;
    }
};

inline std::string FindHtmlFault(std::u16string_view page)
{
    return CHtmlChecker(page).FindFault();
}
