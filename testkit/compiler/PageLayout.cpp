/*
 * Turns the cells of a paradigm into tables, and writes each table both as HTML and as XML. A cell
 * is known by its index, the slot, from the first step to the last: MakeRows splits each value
 * into a row heading and a column, GroupRows decides which rows share a table, and the two writers
 * put the text "%slot%" where the form belongs. LayOutPage then adds the names of the cells in the
 * same order, so that the numbers in the templates match that list.
 */
#include "testkit/compiler/PageLayout.h"

#include "testkit/compiler/WordClasses.h"
#include "tools/XmlEntities.h"

#include <algorithm>
#include <set>

namespace TestKit {

using namespace Morphology;

namespace {

using TValue = CLexicon::TValue;

// The order decides how columns sort: by number first, then by gender, with 0 ahead of the named
// grammemes. MakeRows and GetName index a TColumn by these same positions.
constexpr std::u16string_view ColumnCategories[] = {u"Number", u"Gender"};
constexpr std::u16string_view TableTag =
    u"<table border=\"1\" cellpadding=\"6\" style=\"border-collapse:collapse;margin:1em "
    u"0;text-align:left\">\n";

/// A grammeme, or 0, of each of the column categories.
using TColumn = std::array<uint8_t, std::size(ColumnCategories)>;

struct CRow {
    /// Without the part of speech.
    TValue heading;
    // The index of the cell in each column. A row from MakeRows has at least one.
    std::map<TColumn, int> slots;
};

struct CTable {
    std::u16string caption;
    std::vector<std::u16string> columnNames;
    std::vector<std::u16string> rowNames;
    /// By row, then by column. Empty where the table has a gap.
    std::vector<std::vector<std::u16string>> slots;
};

// A 0 in `other` asks for nothing, so {2, 1} says all of {2, 0}, but {2, 0} does not say all of
// {2, 1}.
bool SaysAllOf(const TValue& value, const TValue& other)
{
    return std::ranges::equal(value, other,
                              [](uint8_t own, uint8_t others) { return others == 0 || own == others; });
}

std::set<TColumn> CollectColumns(std::span<const CRow> rows)
{
    std::set<TColumn> columns;
    for (const CRow& row : rows) {
        for (const auto& [column, slot] : row.slots) {
            columns.insert(column);
        }
    }
    return columns;
}

/// Keeps "Accusative" next to "Accusative Animate".
void InsertRow(std::vector<CRow>& rows, const CRow& row)
{
    // The search runs from the end, and base() of a reverse iterator points just past the row that
    // was found, so the new row lands right behind its last relative. Nominative, Accusative,
    // Dative and then Accusative Animate give Nominative, Accusative, Accusative Animate, Dative.
    const auto kin = std::find_if(rows.rbegin(), rows.rend(), [&row](const CRow& other) {
        return SaysAllOf(row.heading, other.heading) || SaysAllOf(other.heading, row.heading);
    });
    rows.insert(kin != rows.rend() ? kin.base() : rows.end(), row);
}

/// Rows share a table when one has all the columns of the other.
std::vector<std::vector<CRow>> GroupRows(const std::vector<CRow>& rows)
{
    std::vector<std::vector<CRow>> groups;
    for (const CRow& row : rows) {
        const std::set<TColumn> own = CollectColumns({&row, 1});
        // The first group that fits takes the row. The row is compared with the union of the
        // group's columns, which a wider row extends: a group with only the singular takes a row
        // with singular and plural, and from then on suits a row with the plural alone. The sets
        // also give the sorted order that std::ranges::includes needs.
        const auto group = std::ranges::find_if(groups, [&own](const std::vector<CRow>& others) {
            const std::set<TColumn> columns = CollectColumns(others);
            return std::ranges::includes(columns, own) || std::ranges::includes(own, columns);
        });
        InsertRow(group != groups.end() ? *group : groups.emplace_back(), row);
    }
    return groups;
}

std::u16string GetSlotText(int slot)
{
    return Vexo::Concat({u"%", Vexo::UnicodeStr(slot), u"%"});
}

/// The names in the tables that it makes are escaped.
class CTableMaker {
public:
    CTableMaker(const CLexicon& lexicon, const std::vector<TValue>& cells) : lexicon(lexicon), cells(cells) {}

    /// The cells that make no table of two columns make a list, which leads if it has the first cell.
    std::vector<CTable> MakeTables() const
    {
        std::vector<CTable> tables;
        // Keyed by slot, so the list follows the order of the cells even when its rows come from
        // several groups.
        std::map<int, std::u16string> listed;
        for (const std::vector<CRow>& rows : GroupRows(MakeRows())) {
            if (CollectColumns(rows).size() > 1) {
                tables.push_back(MakeTable(rows));
                continue;
            }
            for (const CRow& row : rows) {
                // The group has one column and no row is without a slot, so the first slot is the
                // only one.
                const auto& [column, slot] = *row.slots.begin();
                listed[slot] = Vexo::Trimmed(GetName(row.heading) + u' ' + GetName(column));
            }
        }
        if (!listed.empty()) {
            tables.insert(listed.contains(0) ? tables.begin() : tables.end(), MakeList(listed));
        }
        return tables;
    }

private:
    const CLexicon& lexicon;
    const std::vector<TValue>& cells;

    std::u16string GetName(const TValue& value) const
    {
        return VexaTools::EscapeXml(lexicon.GetNames(value));
    }

    // Null when the lexicon lacks the category. The result points into the lexicon's own array,
    // which lets MakeRows turn it into an index by subtraction.
    const CLexicon::CCategory* FindCategory(std::u16string_view name) const
    {
        const auto found = std::ranges::find(lexicon.GetCategories(), name, &CLexicon::CCategory::name);
        return found != lexicon.GetCategories().end() ? &*found : nullptr;
    }

    std::u16string GetName(const TColumn& column) const
    {
        std::u16string name;
        for (size_t i = 0; i < column.size(); i++) {
            // A grammeme is non-zero only where MakeRows found the category, so the pointer is not
            // null here. Grammemes count from 1, with 0 for none, hence the - 1.
            if (column[i] != 0) {
                name +=
                    (name.empty() ? u"" : u" ") + FindCategory(ColumnCategories[i])->grammemes[column[i] - 1];
            }
        }
        return VexaTools::EscapeXml(name);
    }

    std::vector<CRow> MakeRows() const
    {
        std::vector<CRow> rows;
        for (int slot = 0; slot < std::ssize(cells); slot++) {
            TValue heading = cells[slot];
            heading[PartOfSpeechCategory] = 0;
            TColumn column{};
            for (size_t i = 0; i < column.size(); i++) {
                // Moves the number and the gender out of the heading, so that cells that differ in
                // nothing else meet in one row: Genitive Singular and Genitive Plural become the
                // heading Genitive with two columns. A category that the lexicon lacks stays 0 in
                // the column.
                if (const CLexicon::CCategory* category = FindCategory(ColumnCategories[i])) {
                    column[i] = std::exchange(heading[category - lexicon.GetCategories().data()], 0);
                }
            }
            const auto row = std::ranges::find(rows, heading, &CRow::heading);
            (row != rows.end() ? *row : rows.emplace_back(CRow{heading, {}})).slots[column] = slot;
        }
        return rows;
    }

    /// What several rows all say goes into the caption.
    CTable MakeTable(const std::vector<CRow>& rows) const
    {
        // A single row would have everything in common with itself and lose its name to the
        // caption, so it starts from zeros, which stay zeros. With the rows Genitive Definite and
        // Dative Definite, the caption is Definite and the rows become Genitive and Dative.
        TValue common = rows.size() > 1 ? rows.front().heading : TValue(cells.front().size());
        for (const CRow& row : rows) {
            KeepCommonGrammemes(common, row.heading);
        }
        CTable table;
        table.caption = GetName(common);
        const std::set<TColumn> columns = CollectColumns(rows);
        for (const TColumn& column : columns) {
            table.columnNames.push_back(GetName(column));
        }
        for (const CRow& row : rows) {
            table.rowNames.push_back(GetName(RemoveLexemeValue(row.heading, common)));
            std::vector<std::u16string>& slots = table.slots.emplace_back();
            // Goes through the same sorted set as the column names and fills gaps with empty text,
            // because the writers find a slot by its column number.
            for (const TColumn& column : columns) {
                slots.push_back(row.slots.contains(column) ? GetSlotText(row.slots.at(column)) : u"");
            }
        }
        return table;
    }

    static CTable MakeList(const std::map<int, std::u16string>& namesBySlot)
    {
        CTable table;
        // One column without a name: WriteHtml then leaves out the header row, and WriteXml the
        // name attribute.
        table.columnNames.emplace_back();
        for (const auto& [slot, name] : namesBySlot) {
            table.rowNames.push_back(name);
            table.slots.push_back({GetSlotText(slot)});
        }
        return table;
    }
};

bool HasAnyName(const std::vector<std::u16string>& names)
{
    return !std::ranges::all_of(names, &std::u16string::empty);
}

std::u16string WriteHtml(const CTable& table)
{
    std::u16string html(TableTag);
    // The caption sits in the corner above the row names, so a caption alone is enough to call for
    // that column.
    const bool hasRowNames = HasAnyName(table.rowNames) || !table.caption.empty();
    if (HasAnyName(table.columnNames)) {
        html += hasRowNames ? u"<tr><th>" + table.caption + u"</th>" : u"<tr>";
        for (const std::u16string& name : table.columnNames) {
            html += u"<th>" + name + u"</th>";
        }
        html += u"</tr>\n";
    }
    for (size_t row = 0; row < table.slots.size(); row++) {
        html += hasRowNames ? u"<tr><th>" + table.rowNames[row] + u"</th>" : u"<tr>";
        for (const std::u16string& slot : table.slots[row]) {
            html += u"<td>" + slot + u"</td>";
        }
        html += u"</tr>\n";
    }
    return html + u"</table>\n";
}

std::u16string GetStartTag(std::u16string_view element, std::u16string_view name)
{
    return name.empty() ? Vexo::Concat({u"<", element, u">"})
                        : Vexo::Concat({u"<", element, u" name=\"", name, u"\">"});
}

std::u16string WriteXml(const CTable& table)
{
    std::u16string xml = GetStartTag(u"group", table.caption);
    for (size_t column = 0; column < table.columnNames.size(); column++) {
        xml += GetStartTag(u"column", table.columnNames[column]);
        for (size_t row = 0; row < table.slots.size(); row++) {
            // HTML needs an empty cell to keep the grid aligned, but here a gap is simply left
            // out.
            if (const std::u16string& slot = table.slots[row][column]; !slot.empty()) {
                xml += GetStartTag(u"form", table.rowNames[row]) + slot + u"</form>\n";
            }
        }
        xml += u"</column>";
    }
    return xml + u"</group>";
}

} // namespace

// `cells` must not be empty, since the part of speech is read from the first one.
CVParadigmSpec LayOutPage(const CLexicon& lexicon, const std::vector<TValue>& cells)
{
    std::u16string xml;
    std::u16string html;
    for (const CTable& table : CTableMaker(lexicon, cells).MakeTables()) {
        xml += WriteXml(table);
        html += WriteHtml(table);
    }
    // The full template serves both a page and a program, so it is HTML that is also an XML document: the
    // tables show the forms, and a hidden element lists them again in the layout that a program reads.
    CVParadigmSpec recipe{
        .value = lexicon.GetPartOfSpeechName(cells.front()[PartOfSpeechCategory]),
        .page = Vexo::Concat({u"<div class=\"lexeme\">\n<h3 class=\"lemma\">%P</h3>\n"
                              u"<h3 class=\"grammar\">%G</h3>\n",
                              html, u"<paradigm hidden=\"hidden\">", xml, u"</paradigm>\n</div>"}),
        .shortPage = html};
    for (const TValue& cell : cells) {
        recipe.cells.push_back(lexicon.GetNames(cell));
    }
    return recipe;
}

} // namespace TestKit
