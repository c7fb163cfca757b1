// Reads a page as a browser would, enough to tell readable HTML from raw markup.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

/// What is wrong with a fragment of HTML, or the empty text. Every element must be closed in order (but for
/// a line break), every attribute quoted, every "&" an entity, and every element one that shows as it is
/// meant to: tables, paragraphs, headings, links and such. Inside an element marked `hidden` anything well
/// formed may stand, as a browser shows none of it. No text that shows may be a placeholder of a template.
inline std::string FindHtmlFault(std::u16string_view page)
{
    static constexpr std::u16string_view Shown[] = {u"a",  u"b",  u"p",     u"div",   u"span",
                                                    u"h3", u"br", u"table", u"tr",    u"th",
                                                    u"td", u"i",  u"em",    u"strong"};
    static constexpr std::u16string_view Entities[] = {u"&lt;", u"&gt;", u"&amp;", u"&quot;", u"&apos;"};
    const auto say = [&page](std::string what, size_t at) {
        std::string context;
        for (const char16_t letter : page.substr(at > 20 ? at - 20 : 0, 60)) {
            context += letter < 0x80 ? static_cast<char>(letter) : '?';
        }
        return what + " near \"" + context + "\"";
    };
    const auto isPlaceholder = [](std::u16string_view text) {
        if (text.starts_with(u"%P") || text.starts_with(u"%G")) {
            return true;
        }
        const size_t digits = text.find_first_not_of(u"0123456789", 1);
        return text.size() > 2 && digits > 1 && digits != text.npos && text[digits] == u'%';
    };

    std::vector<std::u16string> open;
    int hiddenDepth = 0;
    for (size_t at = 0; at < page.size();) {
        const char16_t letter = page[at];
        if (letter == u'&') {
            const std::u16string_view rest = page.substr(at);
            const bool isNamed =
                std::ranges::any_of(Entities, [rest](auto name) { return rest.starts_with(name); });
            if (!isNamed && !rest.starts_with(u"&#")) {
                return say("a bare &", at);
            }
            at++;
            continue;
        }
        if (letter == u'>') {
            return say("a bare >", at);
        }
        if (letter != u'<') {
            if (letter == u'%' && hiddenDepth == 0 && isPlaceholder(page.substr(at))) {
                return say("a placeholder shows", at);
            }
            at++;
            continue;
        }
        const size_t end = page.find(u'>', at);
        if (end == page.npos) {
            return say("an open tag", at);
        }
        std::u16string_view tag = page.substr(at + 1, end - at - 1);
        at = end + 1;
        const bool isEnd = tag.starts_with(u'/');
        if (isEnd) {
            tag.remove_prefix(1);
        }
        const size_t nameEnd = std::min(tag.find(u' '), tag.size());
        std::u16string name(tag.substr(0, nameEnd));
        std::ranges::transform(name, name.begin(), [](char16_t c) { return c < 0x80 ? std::tolower(c) : c; });
        std::u16string_view attributes = tag.substr(nameEnd);
        if (name.empty() || (isEnd && !attributes.empty())) {
            return say("a tag without a name", at - 1);
        }
        if (isEnd) {
            if (open.empty() || open.back() != name) {
                return say("a tag closed out of order", at - 1);
            }
            open.pop_back();
            if (hiddenDepth > std::ssize(open)) {
                hiddenDepth = 0;
            }
            continue;
        }
        // Each attribute is name="value".
        bool isHidden = false;
        for (attributes = attributes.substr(std::min(attributes.find_first_not_of(u' '), attributes.size()));
             !attributes.empty(); attributes = attributes.substr(
                                      std::min(attributes.find_first_not_of(u' '), attributes.size()))) {
            const size_t equals = attributes.find(u"=\"");
            const size_t close = equals == attributes.npos ? equals : attributes.find(u'"', equals + 2);
            if (close == attributes.npos) {
                return say("an attribute without a quoted value", at - 1);
            }
            isHidden = isHidden || attributes.substr(0, equals) == u"hidden";
            attributes.remove_prefix(close + 1);
        }
        if (hiddenDepth == 0) {
            if (isHidden) {
                hiddenDepth = static_cast<int>(open.size()) + 1;
            } else if (std::ranges::find(Shown, std::u16string_view(name)) == std::end(Shown)) {
                return say("an element that does not show as meant", at - 1);
            } else if (std::u16string_view parent = open.empty() ? u"" : open.back();
                       (name == u"tr" && parent != u"table") ||
                       ((name == u"td" || name == u"th") && parent != u"tr") ||
                       (parent == u"table" && name != u"tr") ||
                       (parent == u"tr" && name != u"td" && name != u"th")) {
                return say("a table out of shape", at - 1);
            } else if (std::ranges::count(open, u"p") > 0 &&
                       (name == u"p" || name == u"div" || name == u"table" || name == u"h3")) {
                return say("a block inside a paragraph", at - 1);
            }
        }
        if (name != u"br") {
            open.push_back(name);
        }
    }
    return open.empty() ? std::string() : say("an element left open", page.size());
}
