// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Import: read the header, judge every row on its own, then the rows together, then build.
#include "tools/place_tool/place_import.h"

#include "place_store/place_ordering.h"
#include "tools/place_tool/code_page.h"
#include "tools/place_tool/csv_text.h"
#include "place_store/place_rules.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

namespace {

enum Column { kNumber, kName, kLeft, kTop, kInPlay, kColumnCount };
constexpr const char* kColumnNames[kColumnCount] = {"nummer", "naam", "links", "boven", "in_spel"};

struct Row {
    int line = 0;
    std::string name; // Windows-1252
    std::int32_t left = 0;
    std::int32_t top = 0;
    bool inPlay = true;
    std::optional<std::int32_t> number;
};

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::optional<std::int32_t> WholeNumber(const std::string& field)
{
    const std::string text = Trimmed(field);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Text between double quotes; built by appending, which keeps g++ 12's -Wrestrict quiet.
std::string InQuotes(const std::string& text)
{
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string CodePoint(char32_t character)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    return text;
}

class Importer {
public:
    explicit Importer(PlaceImport& result) : m_result(result) {}

    // Maps each known column to its field index; false when the header is unusable.
    bool ReadHeader(const CsvRecord& header)
    {
        m_columns.fill(-1);
        for (std::size_t k = 0; k < header.fields.size(); ++k) {
            const std::string name = Lower(Trimmed(header.fields[k]));
            int column = 0;
            while (column < kColumnCount && name != kColumnNames[column])
                ++column;
            if (column == kColumnCount)
                Refuse(header.line, "onbekende kolom \"" + name + "\" (bekend: nummer, naam, links, boven, in_spel)");
            else if (m_columns[column] >= 0)
                Refuse(header.line, "de kolom \"" + name + "\" staat er twee keer");
            else
                m_columns[column] = static_cast<int>(k);
        }
        for (const Column column : {kName, kLeft, kTop})
            if (m_columns[column] < 0)
                Refuse(header.line, std::string("de kolom \"") + kColumnNames[column] + "\" ontbreekt");
        m_width = header.fields.size();
        return m_result.refusals.empty();
    }

    void ReadRow(const CsvRecord& record)
    {
        bool blank = true;
        for (const std::string& field : record.fields)
            blank = blank && Trimmed(field).empty();
        if (blank)
            return;
        if (record.fields.size() != m_width) {
            Refuse(record.line, std::to_string(record.fields.size()) + " velden, terwijl de kopregel er " +
                                    std::to_string(m_width) + " heeft");
            return;
        }
        const std::size_t before = m_result.refusals.size();
        Row row;
        row.line = record.line;
        ReadName(record, row);
        ReadInPlay(record, row);
        m_inPlay += row.inPlay;
        ReadPosition(record, row);
        if (m_columns[kNumber] >= 0 && !row.inPlay) {
            row.number = WholeNumber(record.fields[m_columns[kNumber]]);
            if (!row.number)
                Refuse(row.line, "een plaats buiten spel heeft een geheel nummer nodig, niet \"" +
                                     record.fields[m_columns[kNumber]] + "\"");
        } else if (!row.inPlay) {
            Refuse(row.line, "een plaats buiten spel heeft een nummer nodig; de kolom \"nummer\" ontbreekt");
        }
        if (m_result.refusals.size() == before)
            m_rows.push_back(std::move(row));
    }

    // The checks that need every row: duplicate names, numbers of places out of play, capacity.
    void CheckTogether()
    {
        std::map<std::string, int> nameLines;
        std::map<std::int32_t, int> numberLines;
        const int inPlay = m_inPlay; // refused rows included, so the bounds below are the real ones
        if (inPlay > kMaxPlaces)
            Refuse(0, std::to_string(inPlay) + " plaatsen in spel; er passen er 200 in het bestand");
        for (const Row& row : m_rows) {
            if (row.inPlay) {
                const auto [first, isNew] = nameLines.emplace(row.name, row.line);
                if (!isNew)
                    Refuse(row.line, InQuotes(Utf8FromWindows1252(row.name)) + " staat ook op regel " +
                                         std::to_string(first->second));
                continue;
            }
            if (*row.number <= inPlay || *row.number > kMaxPlaces) {
                Refuse(row.line, "nummer " + std::to_string(*row.number) + " van een plaats buiten spel moet tussen " +
                                     std::to_string(inPlay + 1) + " en 200 liggen");
                continue;
            }
            const auto [first, isNew] = numberLines.emplace(*row.number, row.line);
            if (!isNew)
                Refuse(row.line, "nummer " + std::to_string(*row.number) + " staat ook op regel " +
                                     std::to_string(first->second));
        }
        if (inPlay == 0 && m_result.refusals.empty())
            Refuse(0, "geen enkele plaats in spel; een lege lijst wordt niet geschreven");
    }

    void Build()
    {
        PlaceTable& table = m_result.table;
        int count = 0;
        for (const Row& row : m_rows) {
            if (!row.inPlay)
                continue;
            ++count;
            StoreName(PlaceNameOf(table, count), row.name);
            MarkerLeftOf(table, count) = row.left;
            MarkerTopOf(table, count) = row.top;
        }
        table.PlaceCount = count;
        SortPlaces(table.PlaceName, table.MarkerLeft, table.MarkerTop, 1, count);
        // The sort leaves a longer name's bytes behind a shorter one; a new file holds none.
        for (int place = 1; place <= count; ++place) {
            const std::string name = PlaceNameText(table, place);
            PlaceNameOf(table, place) = NameSlot{};
            StoreName(PlaceNameOf(table, place), name);
        }
        for (const Row& row : m_rows) {
            if (row.inPlay)
                continue;
            StoreName(PlaceNameOf(table, *row.number), row.name);
            MarkerLeftOf(table, *row.number) = row.left;
            MarkerTopOf(table, *row.number) = row.top;
            ++m_result.outOfPlay;
        }
        m_result.inPlay = count;
    }

    void Refuse(int line, const std::string& text)
    {
        m_result.refusals.push_back(line > 0 ? "regel " + std::to_string(line) + ": " + text : text);
    }

private:
    void ReadName(const CsvRecord& record, Row& row)
    {
        const std::string& field = record.fields[m_columns[kName]];
        const auto characters = DecodeUtf8(field);
        if (!characters) {
            Refuse(row.line, "de naam is geen geldige UTF-8");
            return;
        }
        bool capitalised = false;
        for (const char32_t typed : *characters) {
            // As the editor's name field would write it, which would otherwise change the name
            // the moment the place is selected there, and save the change at the next "KLAAR".
            const char32_t character = CapitalInWindows1252(typed);
            capitalised = capitalised || character != typed;
            const auto byte = Windows1252Byte(character);
            if (IsControl(character)) {
                Refuse(row.line, "de naam bevat het stuurteken " + CodePoint(character));
                return;
            }
            if (!byte) {
                Refuse(row.line, "het teken \"" + Utf8Of(character) + "\" (" + CodePoint(character) +
                                     ") bestaat niet in Windows-1252");
                return;
            }
            row.name += static_cast<char>(*byte);
        }
        if (capitalised)
            m_result.capitals.push_back("regel " + std::to_string(row.line) + ": " + InQuotes(field) + " wordt " +
                                        InQuotes(Utf8FromWindows1252(row.name)) + ", in hoofdletters zoals het spel namen schrijft");
        if (!HasVisibleCharacter(row.name))
            Refuse(row.line, "de naam is leeg");
        else if (row.name.size() > static_cast<std::size_t>(kMaxNameLength))
            Refuse(row.line, "\"" + field + "\" is " + std::to_string(row.name.size()) +
                                 " tekens lang; een naam heeft er hooguit 15");
    }

    void ReadInPlay(const CsvRecord& record, Row& row)
    {
        if (m_columns[kInPlay] < 0)
            return;
        const std::string value = Lower(Trimmed(record.fields[m_columns[kInPlay]]));
        if (value == "nee")
            row.inPlay = false;
        else if (value != "ja" && !value.empty())
            Refuse(row.line,
                   "in_spel is \"" + record.fields[m_columns[kInPlay]] + "\"; dat moet \"ja\" of \"nee\" zijn");
    }

    void ReadPosition(const CsvRecord& record, Row& row)
    {
        const auto left = WholeNumber(record.fields[m_columns[kLeft]]);
        const auto top = WholeNumber(record.fields[m_columns[kTop]]);
        if (!left)
            Refuse(row.line, "links \"" + record.fields[m_columns[kLeft]] + "\" is geen geheel getal");
        if (!top)
            Refuse(row.line, "boven \"" + record.fields[m_columns[kTop]] + "\" is geen geheel getal");
        if (!left || !top)
            return;
        row.left = *left;
        row.top = *top;
        const bool unplaced = !row.inPlay && row.left == 0 && row.top == 0;
        if (!unplaced && !MarkerOnMap(row.left, row.top))
            Refuse(row.line, "de markering (links " + std::to_string(row.left) + ", boven " + std::to_string(row.top) +
                                 ") ligt buiten de kaart: links moet " + std::to_string(kMapLeft - kMarkerCentreX) +
                                 " tot en met " + std::to_string(kMapRight - kMarkerCentreX) + " zijn, boven " +
                                 std::to_string(kMapTop - kMarkerCentreY) + " tot en met " +
                                 std::to_string(kMapBottom - kMarkerCentreY));
    }

    PlaceImport& m_result;
    std::array<int, kColumnCount> m_columns{};
    std::size_t m_width = 0;
    int m_inPlay = 0;
    std::vector<Row> m_rows;
};

} // namespace

PlaceImport ImportCsv(std::string_view csv)
{
    PlaceImport result;
    std::memset(&result.table, 0, sizeof result.table);
    Importer importer(result);
    if (csv.substr(0, 3) == "\xEF\xBB\xBF")
        csv.remove_prefix(3);
    const CsvParse parse = ParseCsv(csv, DetectDelimiter(csv));
    if (!parse.failure.empty()) {
        importer.Refuse(0, parse.failure);
        return result;
    }
    if (parse.records.empty()) {
        importer.Refuse(0, "het CSV-bestand is leeg; de kopregel nummer,naam,links,boven,in_spel ontbreekt");
        return result;
    }
    if (!importer.ReadHeader(parse.records.front()))
        return result;
    for (std::size_t k = 1; k < parse.records.size(); ++k)
        importer.ReadRow(parse.records[k]);
    importer.CheckTogether();
    if (result.refusals.empty())
        importer.Build();
    return result;
}
