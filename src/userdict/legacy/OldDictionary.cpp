/*
 * Recognises the old dictionary files and reads their words into a list. FindOldFile picks the
 * layout by the number at the start of the file, and COldFile then uses that layout to find the
 * language, the conversion option and the parts. Recognition looks at the header alone; Read
 * checks more of it and then passes each wanted part to the reader of narrow or wide trees. The
 * words are gathered in a vector, which the returned iterator takes over.
 */
#include "userdict/legacy/OldDictionary.h"

#include "base/Identifiers.h"
#include "ulmar/OldNumbering.h"
#include "userdict/WordListIterator.h"
#include "userdict/legacy/OldTree.h"
#include "vexo/io/FileMapping.h"

#include <optional>

namespace Morphology {

namespace {

using namespace OldFormat;

/// A file that is as long as the header of its format.
class COldFile {
public:
    COldFile(const CByteView& bytes, const CHeaderLayout& layout) : bytes(bytes), layout(layout) {}

    // Format 422 is told by its revision, the others by their parts: 421 needs a user part, while
    // 412 and 413 may have a main part instead.
    bool IsDictionary() const
    {
        if (layout.number == TNumber::V422) {
            return bytes.Read<int32_t>(RevisionField42x) <= LastRevision422;
        }
        return HasPart(UserPart) || (layout.IsNarrow() && HasPart(MainPart));
    }

    COldDictionary Read() const
    {
        CheckHeader();
        const auto option = bytes.Read<TConversionOption>(layout.optionField);
        bytes.Check(option <= TConversionOption::AlsoLowerCase);
        const auto number = bytes.Read<uint16_t>(layout.languageField);
        const TLanguageId language = layout.IsNarrow() ? OldUlmar::ToLanguageId(number) : number;

        std::vector<CUserWord> words;
        for (int part = FirstStemPart; part < PartCount; part++) {
            if (HasPart(part) && IsConverted(part)) {
                ReadPart(part, language, words);
            }
        }
        return {language, option, Vexo::MakePtr<CWordListIterator>(std::move(words))};
    }

private:
    CByteView bytes;
    CHeaderLayout layout;

    CPartRecord GetPart(int part) const
    {
        return bytes.Table<CPartRecord>(layout.partTable, PartCount)[part];
    }
    bool HasPart(int part) const { return GetPart(part).length != 0; }

    // A 413 or 421 file with a later revision is recognised but raises an error here. For 422
    // IsDictionary has tested the revision already, so such a file isn't recognised at all.
    void CheckHeader() const
    {
        if (layout.IsNarrow()) {
            for (const uint8_t reserved : bytes.Table<uint8_t>(ReservedField, ReservedSize)) {
                bytes.Check(reserved == 0);
            }
        }
        if (layout.number == TNumber::V413) {
            bytes.Check(bytes.Read<int32_t>(RevisionField413) <= LastRevision413);
        } else if (layout.number == TNumber::V421) {
            bytes.Check(bytes.Read<int32_t>(RevisionField42x) <= LastRevision421);
        }
    }

    bool IsConverted(int part) const
    {
        // With parts 3 and 7, a 422 file gives the words of both, and a 413 file those of 7 alone.
        if (layout.number == TNumber::V422) {
            return part <= OpaquePart || part == UserPart;
        }
        // Without a user part the file is a main dictionary, and gives all that it has.
        return part == UserPart || !HasPart(UserPart);
    }

    void ReadPart(int part, TLanguageId language, std::vector<CUserWord>& words) const
    {
        const CByteView tree = bytes.Slice(GetPart(part).offset, GetPart(part).length);
        if (layout.IsNarrow()) {
            ReadNarrowTree(tree, language, words);
            return;
        }
        const size_t countBefore = words.size();
        ReadWideTree(tree, layout.number, language, words);
        // The opaque part is walked all the same, and a word in it counts as damage.
        bytes.Check(part != OpaquePart || words.size() == countBefore);
    }
};

std::optional<COldFile> FindOldFile(const CByteView& bytes)
{
    for (const CHeaderLayout& layout : {Header412, Header413, Header421, Header422}) {
        // The size is tested first, so a file that is empty or too short is turned down without a
        // read past its end.
        if (bytes.Size() >= layout.size && bytes.Read<TNumber>(0) == layout.number) {
            const COldFile file(bytes, layout);
            return file.IsDictionary() ? std::optional(file) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

bool IsOldDictionary(std::span<const std::byte> file)
{
    const CByteSource source(ERR_LC_INVALID_DICTIONARY_FILE);
    return FindOldFile(CByteView(file, source)).has_value();
}

bool IsOldDictionaryFile(std::u16string_view path)
{
    // The mapping lasts until the end of this statement, which is enough as only a bool is kept.
    return IsOldDictionary(Vexo::CFileMapping(path).Bytes());
}

COldDictionary ReadOldDictionary(std::span<const std::byte> file, std::u16string_view path)
{
    const CByteSource source(ERR_LC_INVALID_DICTIONARY_FILE, path);
    const std::optional<COldFile> found = FindOldFile(CByteView(file, source));
    if (!found.has_value()) {
        source.Fail();
    }
    return found->Read();
}

} // namespace Morphology
