/*
 * Holds the prices of the suggestion search and moves them to and from an archive. A new profile
 * starts from the default table; Serialize then handles the penalties itself and passes the rest
 * to Load or Store by the direction of the archive. Those two must agree field by field, as the
 * data carries no names. Letter pairs are kept under an ordered key, so each place that touches
 * the map has to sort the two letters first.
 */
#include "language/file/SuggestProfile.h"

#include "vexo/Errors.h"
#include "vexo/io/archive/Archive.h"

#include <algorithm>

namespace Morphology {

namespace {

using enum TSuggestPenalty;

// Entries are applied by kind, so their order here does not matter, but their number does. A
// missing entry would be filled with zeros, which reads as RepeatedLetter at 0, and being applied
// last it would overwrite the 4.
constexpr std::array<std::pair<TSuggestPenalty, int>, SuggestPenaltyCount> DefaultPenalties = {{
    {RepeatedLetter, 4},     {MisprintCorrection, 8},  {PhoneticPair, 15},         {SimilarLetter, 5},
    {KeyboardNeighbour, 20}, {SameClassLetter, 40},    {OtherClassLetter, 60},     {Umlaut, 25},
    {InsertAtStart, 60},     {InsertCheap, 4},         {InsertOther, 25},          {InsertCheapAtEnd, 4},
    {InsertOtherAtEnd, 30},  {DeleteOther, 30},        {DeleteAtStart, 100},       {DeleteCheap, 10},
    {DeleteCheapAtEnd, 10},  {DeleteOtherAtEnd, 50},   {MoveAtStart, 100},         {SwapAdjacent, 20},
    {MoveBase, 30},          {MovePerStep, 5},         {LinkSubstituted, 10},      {LinkInserted, 20},
    {LinkDropped, 20},       {WordSplit, 20},          {Reserved26, 40},           {CaseMismatch, 5},
    {TwoMoves, 30},          {TwoEditsInCompound, 50}, {TwoHardSubstitutions, 50},
}};

/// Two empty texts and a penalty.
constexpr int MinReplacementSize = 4;
// Two letters of two bytes and a penalty of four.
constexpr int LetterPairSize = 8;

// The count comes from the file, so it goes through the archive's check, with the least size of an
// item, before a loop relies on it.
int ReadCount(Vexo::CArchive& archive, int itemSize)
{
    const auto count = archive.Read<int32_t>();
    archive.CheckCount(count, itemSize);
    return count;
}

} // namespace

CSuggestProfile::CSuggestProfile() : penalties()
{
    for (const auto& [kind, penalty] : DefaultPenalties) {
        SetPenalty(kind, penalty);
    }
}

std::optional<int> CSuggestProfile::FindLetterPairPenalty(char16_t first, char16_t second) const
{
    // The pair (b, a) is looked up as (a, b), the form in which SetLetterPairPenalty and Load
    // store it.
    const auto found = letterPairs.find(std::minmax(first, second));
    return found == letterPairs.end() ? std::nullopt : std::optional(found->second);
}

void CSuggestProfile::SetLetterPairPenalty(char16_t first, char16_t second, int penalty)
{
    letterPairs[std::minmax(first, second)] = penalty;
}

void CSuggestProfile::Serialize(Vexo::CArchive& archive)
{
    Vexo::Assert(archive.IsOpen());
    // Runs in both directions, as the archive itself reads or writes. No count is stored, so
    // adding a kind to the enumeration changes the layout of the data.
    for (int32_t& penalty : penalties) {
        archive.Serialize(penalty);
    }
    if (archive.IsLoading()) {
        Load(archive);
    } else {
        Store(archive);
    }
}

void CSuggestProfile::Load(Vexo::CArchive& archive)
{
    replacements.clear();
    for (int count = ReadCount(archive, MinReplacementSize); count > 0; count--) {
        CSuggestReplacement& replacement = replacements.emplace_back();
        archive >> replacement.from >> replacement.to >> replacement.penalty;
    }
    // The map is not cleared, so pairs set earlier survive unless the data names them again. Of
    // two entries for the same letters, in whichever order, the later one wins.
    for (int count = ReadCount(archive, LetterPairSize); count > 0; count--) {
        char16_t first = 0;
        char16_t second = 0;
        archive >> first >> second;
        // Looked up as (smaller, larger), so a pair written the other way round must not be lost.
        archive >> letterPairs[std::minmax(first, second)];
    }
}

void CSuggestProfile::Store(Vexo::CArchive& archive) const
{
    archive << static_cast<int32_t>(replacements.size());
    for (const CSuggestReplacement& replacement : replacements) {
        archive << replacement.from << replacement.to << replacement.penalty;
    }
    archive << static_cast<int32_t>(letterPairs.size());
    for (const auto& [letters, penalty] : letterPairs) {
        archive << letters.first << letters.second << penalty;
    }
}

} // namespace Morphology
