// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Import: read the header, judge every row on its own, then the rows together, then build. A row
// without a position takes the place's game name and marker from the gazetteer.
#include "tools/place_tool/place_import.h"

#include "place_store/place_ordering.h"
#include "place_store/place_rules.h"
#include "tools/place_tool/code_page.h"
#include "tools/place_tool/counted.h"
#include "tools/place_tool/csv_text.h"
#include "tools/place_tool/gazetteer.h"
#include "tools/place_tool/written_names.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

namespace {

// Turns CSV text, or plain names one a line, into a finished place table or a list of refusals.
// ImportCsv strips a byte-order mark, parses the text and drives an Importer: first the header,
// then the rows, then the checks between rows, and the build only when nothing was refused.
// Refusals pile up in the shared PlaceImport, so one run can report many problems, and a refusal
// list that did not grow is the sign that a step succeeded. Build leans on those earlier checks
// and does not repeat them, so the order of the calls matters.
enum Column { kNumber, kName, kLeft, kTop, kInPlay, kProvince, kGeonamesId, kColumnCount };
// ReadHeader uses the index found here as a Column, so the order must follow the enum. The names
// must stay in lower case, because a header field goes through Lower before it is compared.
constexpr const char* kColumnNames[kColumnCount] = {"nummer", "naam",     "links",      "boven",
                                                    "in_spel", "provincie", "geonames_id"};
// Shown in the refusal of an unknown column; nothing derives it from kColumnNames, so a new column
// has to be added in both.
constexpr const char* kKnownColumns = "nummer, naam, links, boven, in_spel, provincie, geonames_id";

// One accepted row in the form the table needs. A row that was refused may be half filled, which
// does no harm because ReadRow drops it.
struct Row {
    int line = 0;
    std::string name; // Windows-1252
    std::int32_t left = 0;
    std::int32_t top = 0;
    bool inPlay = true;
    // Filled for a place out of play; a place in play gets its number from the sort. CheckTogether
    // and Build read it without a test, which holds because ReadRow refuses a row out of play that
    // has no whole number.
    std::optional<std::int32_t> number;
};

// Changes A to Z and nothing else, so the bytes of a multi-byte UTF-8 character pass through
// intact. It serves header names and "ja"/"nee"; place names get their capitals in ReadName.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Accepts a field only when the whole of it is a number that fits 32 bits. "-3" gives -3, while
// "", "12.5", "+5" and "3000000000" give nothing.
std::optional<std::int32_t> WholeNumber(const std::string& field)
{
    const std::string text = Trimmed(field);
    std::int32_t value = 0;
    // from_chars stops at the first character it cannot use and still reports success, so "12a"
    // would pass as 12 without the comparison of `end` below.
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

// Pads to at least four hexadecimal digits: 7 becomes "U+0007" and 0x20AC becomes "U+20AC". Even
// eight digits with "U+" and the closing zero take 11 of the 16 bytes.
std::string CodePoint(char32_t character)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    return text;
}

// Writes into the caller's PlaceImport, which must outlive it. ReadHeader or UseNamesOnly has to
// run before the first ReadRow, because both set the column map and the row width that reading a
// row depends on.
class Importer {
public:
    explicit Importer(PlaceImport& result) : m_result(result) {}

    // Maps each known column to its field index; false when the header is unusable.
    bool ReadHeader(const CsvRecord& header)
    {
        // An absent column is -1, since 0 is a valid field index. Left at their initial zeros, the
        // entries would say that every column is the first field.
        m_columns.fill(-1);
        for (std::size_t k = 0; k < header.fields.size(); ++k) {
            const std::string name = Lower(Trimmed(header.fields[k]));
            int column = 0;
            while (column < kColumnCount && name != kColumnNames[column])
                ++column;
            if (column == kColumnCount)
                Refuse(header.line, "onbekende kolom \"" + name + "\" (bekend: " + kKnownColumns + ")");
            else if (m_columns[column] >= 0)
                Refuse(header.line, "de kolom \"" + name + "\" staat er twee keer");
            else
                m_columns[column] = static_cast<int>(k);
        }
        // Either column will do, because FindPlace can settle a place by its geonames_id alone.
        if (m_columns[kName] < 0 && m_columns[kGeonamesId] < 0)
            Refuse(header.line, "de kolom \"naam\" ontbreekt");
        // True when exactly one of the two columns is there. Both absent is fine: every row then
        // takes its marker from the gazetteer.
        if ((m_columns[kLeft] < 0) != (m_columns[kTop] < 0))
            Refuse(header.line, std::string("de kolom \"") + (m_columns[kLeft] < 0 ? "links" : "boven") +
                                    "\" ontbreekt; links en boven horen bij elkaar");
        // ReadRow holds every row that is not blank to this width, and that keeps the indexes in
        // m_columns within a row's fields.
        m_width = header.fields.size();
        // Nothing has been refused before the header is read, so an empty list means that the
        // header itself is good.
        return m_result.refusals.empty();
    }

    // The filled position fields decide the route: with both, name and marker come from the CSV;
    // with neither, from the gazetteer; with one, the row is refused. A refusal does not end the
    // reading, so one row can report several problems.
    void ReadRow(const CsvRecord& record)
    {
        bool blank = true;
        for (const std::string& field : record.fields)
            blank = blank && Trimmed(field).empty();
        // Comes before the width check, so an empty line between rows is skipped and not refused
        // for having too few fields.
        if (blank)
            return;
        if (record.fields.size() != m_width) {
            Refuse(record.line, Counted(static_cast<std::int64_t>(record.fields.size()), "veld", "velden") +
                                    ", terwijl de kopregel er " +
                                    std::to_string(m_width) + " heeft");
            return;
        }
        // The helpers below return nothing and report through Refuse, so the row counts as good
        // when this size has not changed at the end.
        const std::size_t before = m_result.refusals.size();
        Row row;
        row.line = record.line;
        ReadInPlay(record, row);
        // Counted before the name and position are judged, so a row refused further down still
        // counts as a place in play.
        m_inPlay += row.inPlay;
        const bool left = !Field(record, kLeft).empty();
        const bool top = !Field(record, kTop).empty();
        if (left && top) {
            ReadName(record, row);
            ReadPosition(record, row);
        } else if (left || top) {
            Refuse(row.line, std::string("er staat wel ") + (left ? "links" : "boven") + " maar geen " +
                                 (left ? "boven" : "links") + "; geef ze allebei, of geen van beide");
        } else {
            ReadFromGazetteer(record, row);
        }
        // The number is looked at for a place out of play alone. A place in play may have anything
        // in this column, as the sort numbers it anew.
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
        // Keys are the stored Windows-1252 names, in capitals by now, so "Assen" and "ASSEN" from
        // two rows meet here. Places out of play are not compared.
        std::map<std::string, int> nameLines;
        std::map<std::int32_t, int> numberLines;
        const int inPlay = m_inPlay; // refused rows included, so the bounds below are the real ones
        if (inPlay > kMaxPlaces)
            Refuse(0, std::to_string(inPlay) + " plaatsen in spel; er passen er 200 in het bestand");
        for (const Row& row : m_rows) {
            if (row.inPlay) {
                // emplace leaves an existing entry alone, so a third row with the same name is
                // also pointed to the line of the first.
                const auto [first, isNew] = nameLines.emplace(row.name, row.line);
                if (!isNew)
                    Refuse(row.line, InQuotes(Utf8FromWindows1252(row.name)) + " staat ook op regel " +
                                         std::to_string(first->second));
                continue;
            }
            // Build fills 1 to inPlay with the sorted places, so a number in that range would
            // overwrite one of them. With 150 places in play the numbers 151 to 200 are free, and
            // 150 is refused.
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
        // Said only when nothing else was refused, since earlier refusals already tell the user
        // why the import failed.
        if (inPlay == 0 && m_result.refusals.empty())
            Refuse(0, "geen enkele plaats in spel; een lege lijst wordt niet geschreven");
    }

    // Two passes: the places in play are packed into 1..count and sorted, then the others go to
    // their own numbers. CheckTogether has made sure that these lie above count, are unique and do
    // not pass 200.
    void Build()
    {
        PlaceTable& table = m_result.table;
        int count = 0;
        for (const Row& row : m_rows) {
            if (!row.inPlay)
                continue;
            // Raised before it is used, because places are numbered from 1.
            ++count;
            StoreName(PlaceNameOf(table, count), row.name);
            MarkerLeftOf(table, count) = row.left;
            MarkerTopOf(table, count) = row.top;
        }
        table.PlaceCount = count;
        // Sorts no further than count, and gets the markers along with the names so that they can
        // move together.
        SortPlaces(table.PlaceName, table.MarkerLeft, table.MarkerTop, 1, count);
        // The sort leaves a longer name's bytes behind a shorter one; a new file holds none.
        for (int place = 1; place <= count; ++place) {
            // Takes a copy of the name before the next line clears the slot it is read from.
            const std::string name = PlaceNameText(table, place);
            PlaceNameOf(table, place) = NameSlot{};
            StoreName(PlaceNameOf(table, place), name);
        }
        // Runs after the sort, so these places stay at the number the CSV gave them.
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

    // Plain text of names, one a line: the rows of a file with the one column naam.
    void UseNamesOnly()
    {
        // With no column but the name, Field gives empty text for links and boven, so each row
        // goes to the gazetteer, and without in_spel each place is in play.
        m_columns.fill(-1);
        m_columns[kName] = 0;
        m_width = 1;
        // Changes only the advice when a name fits several places: such a file has no provincie or
        // geonames_id column to fill in.
        m_namesOnly = true;
    }

private:
    // The field of a column, trimmed; empty when the file has no such column.
    std::string Field(const CsvRecord& record, Column column) const
    {
        // Indexes the row without a check, so it may only be called after ReadRow has compared the
        // row's width with the header's.
        return m_columns[column] < 0 ? std::string() : Trimmed(record.fields[m_columns[column]]);
    }

    // The place a row names by naam, provincie and geonames_id; null, with the row refused, when
    // it names none, several, or one the game cannot play.
    const GazetteerPlace* FindPlace(const CsvRecord& record, int line)
    {
        const std::string name = Field(record, kName);
        const std::string provinceText = Field(record, kProvince);
        const std::string idText = Field(record, kGeonamesId);
        std::optional<Province> province;
        // The assignment inside the condition runs only when a province was given. An empty field
        // leaves `province` unset, which means no filter, while an unknown one is refused.
        if (!provinceText.empty() && !(province = ProvinceNamed(provinceText))) {
            Refuse(line, "onbekende provincie " + InQuotes(provinceText) + "; de provincies zijn " + ProvinceNames());
            return nullptr;
        }
        if (!idText.empty()) {
            const auto id = WholeNumber(idText);
            const GazetteerPlace* place = id ? PlaceWithId(*id) : nullptr;
            // Looked up without the province, so that an id with the right name but the wrong
            // province gets the message about the province. The find below compares pointers, so
            // both lookups must point at the same gazetteer entries.
            const auto named = PlacesWritten(ReadWrittenName(name));
            // The unknown id must be handled first, because the branches after it read through
            // `place`. An empty name is not compared, so an id can stand alone.
            if (!place)
                Refuse(line, "geonames_id " + InQuotes(idText) + " is geen plaats in de lijst van Nederlandse plaatsen");
            else if (!name.empty() && std::find(named.begin(), named.end(), place) == named.end())
                Refuse(line, "geonames_id " + idText + " is " + Described(*place) + ", niet " + InQuotes(name));
            else if (province && place->province != *province)
                Refuse(line, "geonames_id " + idText + " is " + Described(*place) + ", niet in " +
                                 std::string(ProvinceName(*province)));
            else
                return place;
            return nullptr;
        }
        // Reached only without a geonames_id, so the name is all that is left to find the place
        // by.
        if (name.empty()) {
            Refuse(line, "de naam is leeg");
            return nullptr;
        }
        const WrittenName written = ReadWrittenName(name);
        const auto found = PlacesWritten(written, province);
        if (found.size() == 1)
            return found[0];
        if (found.size() > 1) {
            // The example is built from the first match and shows how to write the name so that it
            // points to one place. The advice around it depends on what the row can still add: a
            // province, an id, or just a longer name.
            const std::string example = "zoals " + InQuotes(WrittenExample(written.name, *found[0], found));
            Refuse(line, InQuotes(name) + " is " + std::to_string(found.size()) + " plaatsen" +
                             (province ? " in " + std::string(ProvinceName(*province)) : "") + "; " +
                             (m_namesOnly ? "schrijf erbij welke, " + example
                              : province  ? "geef het geonames_id, of schrijf bij de naam welke, " + example
                                          : "geef de provincie of het geonames_id, of schrijf bij de naam welke, " +
                                               example) +
                             ":" + Candidates(found));
            return nullptr;
        }
        // Nothing fits as written, so the name is looked up without its addition to explain why.
        // The closest explanation wins: the place exists but not where the name says, or not in
        // the given province, or else the three names most like it are shown.
        const auto named = PlacesNamed(written.name, province);
        // Stays empty when no province was given, which also keeps the branch that reads
        // `*province` from running without one.
        const auto elsewhere = province ? PlacesNamed(written.name) : std::vector<const GazetteerPlace*>{};
        if (!written.where.empty() && !named.empty())
            Refuse(line, InQuotes(name) + ": er ligt geen " + InQuotes(written.name) + " in " + written.where +
                             "; wel:" + Candidates(named));
        else if (!elsewhere.empty())
            Refuse(line, InQuotes(name) + " ligt niet in " + std::string(ProvinceName(*province)) + "; wel:" +
                             Candidates(elsewhere));
        else
            Refuse(line, InQuotes(name) + " staat niet in de lijst van Nederlandse plaatsen; het meest lijken erop:" +
                             Candidates(NearestPlaces(written.name, 3, province)));
        return nullptr;
    }

    // Starts each place on a new indented line, so the result can follow directly after a colon.
    static std::string Candidates(const std::vector<const GazetteerPlace*>& places)
    {
        std::string text;
        for (const GazetteerPlace* place : places)
            text += "\n    " + Described(*place);
        return text;
    }

    // Leaves the row without a name when it refuses, and ReadRow then drops it.
    void ReadFromGazetteer(const CsvRecord& record, Row& row)
    {
        const GazetteerPlace* place = FindPlace(record, row.line);
        if (!place)
            return;
        // The refusal offers a way out that works because a row with links and boven does not come
        // here: ReadRow sends it to ReadName and ReadPosition.
        if (!place->Playable()) {
            Refuse(row.line, Described(*place) + " kan niet in het spel: " + place->unplayable +
                                 " (met een eigen naam en de kolommen links en boven kan het wel)");
            return;
        }
        row.name = place->gameName;
        row.left = place->markerLeft;
        row.top = place->markerTop;
        // Quotes what the user wrote, or the id when the name was empty, so that the place chosen
        // can be compared with the one meant.
        m_result.found.push_back("regel " + std::to_string(row.line) + ": " +
                                 InQuotes(Field(record, kName).empty() ? Field(record, kGeonamesId)
                                                                       : Field(record, kName)) +
                                 " is " + Described(*place));
    }

    // Builds the stored name one character at a time, in capitals and in Windows-1252, and stops
    // at the first character that cannot be stored.
    void ReadName(const CsvRecord& record, Row& row)
    {
        if (m_columns[kName] < 0) {
            Refuse(row.line, "een plaats met links en boven heeft een naam nodig; de kolom \"naam\" ontbreekt");
            return;
        }
        // Taken as it stands and not through Field, so spaces around the name are not trimmed here
        // and count towards its length.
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
            // Asked before the test for a Windows-1252 byte, so a tab or line break is reported by
            // its code point and not printed in the message.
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
        // Judged after the conversion, where one byte is one character. "É" takes two bytes in
        // UTF-8 but counts once here.
        if (!HasVisibleCharacter(row.name))
            Refuse(row.line, "de naam is leeg");
        else if (row.name.size() > static_cast<std::size_t>(kMaxNameLength))
            Refuse(row.line, "\"" + field + "\" is " + std::to_string(row.name.size()) +
                                 " tekens lang; een naam heeft er hooguit 15");
    }

    // Runs first in ReadRow, because the checks on position and number depend on it. A missing
    // column or an empty field means in play, and capitals do not matter: "Nee" works as "nee".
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
        // Waits until both numbers have been tried, so a row with two bad values reports both.
        if (!left || !top)
            return;
        row.left = *left;
        row.top = *top;
        // A place out of play may have 0, 0 for no position. For a place in play the same values
        // are refused: the centre would lie at x 5, far left of the map's edge at 408.
        const bool unplaced = !row.inPlay && row.left == 0 && row.top == 0;
        // The limits are those of the centre moved back to the corner: links from 408 - 5 = 403 to
        // 1003, boven from 6 - 6 = 0 to 698.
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
    // Rows counted as in play, refused ones among them, so it can be higher than the number of
    // such rows in m_rows.
    int m_inPlay = 0;
    bool m_namesOnly = false;
    std::vector<Row> m_rows;
};

// A first line is a header when it names a known column; otherwise the file is names, one a line.
bool IsHeader(const CsvRecord& first)
{
    // One known name is enough. A first line "naam;stad" is therefore a header, and ReadHeader
    // then refuses "stad" as an unknown column.
    for (const std::string& field : first.fields)
        for (const char* column : kColumnNames)
            if (Lower(Trimmed(field)) == column)
                return true;
    return false;
}

// Splits the text itself and ignores the parsed records, so a comma or quote within a line stays
// part of the name.
std::vector<CsvRecord> NameLines(std::string_view text)
{
    std::vector<CsvRecord> records;
    int line = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view content = text.substr(0, end);
        // The test for npos is needed: npos + 1 wraps round to 0, so a last line without a line
        // break would be read again without end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank lines are counted too, so the number in a refusal is the one an editor shows.
        ++line;
        if (!content.empty() && content.back() == '\r')
            content.remove_suffix(1);
        if (!Trimmed(content).empty())
            records.push_back({line, {Trimmed(content)}});
    }
    return records;
}

} // namespace

PlaceImport ImportCsv(std::string_view csv)
{
    PlaceImport result;
    // Clears the whole table, unused rows included, because the import command writes its bytes to
    // the file as they are.
    std::memset(&result.table, 0, sizeof result.table);
    Importer importer(result);
    // Left in place, the mark would stick to the first column's name, and "nummer" would be
    // refused as unknown.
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
    if (IsHeader(parse.records.front())) {
        if (!importer.ReadHeader(parse.records.front()))
            return result;
        for (std::size_t k = 1; k < parse.records.size(); ++k)
            importer.ReadRow(parse.records[k]);
    } else {
        importer.UseNamesOnly();
        // Goes back to the text, from which the byte-order mark has been removed by now; the
        // records served to recognise the header.
        for (const CsvRecord& record : NameLines(csv))
            importer.ReadRow(record);
    }
    // Runs even when rows were refused, so that duplicates and wrong numbers show up in the same
    // run. The table stays all zero unless the refusal list is still empty after it.
    importer.CheckTogether();
    if (result.refusals.empty())
        importer.Build();
    return result;
}
