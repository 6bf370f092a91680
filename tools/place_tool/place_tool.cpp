// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the list a command works on, reads it and runs one subcommand on it.
#include "tools/place_tool/place_tool.h"

#include "place_store/in_use_mark.h"
#include "place_store/place_file.h"
#include "place_store/place_rules.h"
#include "platform/files/system_calls.h"
#include "platform/files/system_errors.h"
#include "tools/place_tool/built_in_data.h"
#include "tools/place_tool/code_page.h"
#include "tools/place_tool/command_line.h"
#include "tools/place_tool/counted.h"
#include "tools/place_tool/editor_maps.h"
#include "tools/place_tool/file_access.h"
#include "tools/place_tool/gazetteer.h"
#include "tools/place_tool/gazetteer_search.h"
#include "tools/place_tool/help_text.h"
#include "tools/place_tool/kept_copies.h"
#include "tools/place_tool/list_making.h"
#include "tools/place_tool/list_names.h"
#include "tools/place_tool/menu_shortcut.h"
#include "tools/place_tool/named_lists.h"
#include "tools/place_tool/place_check.h"
#include "tools/place_tool/place_import.h"
#include "tools/place_tool/place_listing.h"
#include "tools/place_tool/player_folder.h"
#include "tools/place_tool/text_encoding.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>

namespace {

// The commands, and those that make a named list when it is not there yet.
const std::vector<std::string> kCommands = {"list",   "check", "export", "import", "worksheet",    "search",
                                            "make",   "maps",  "terug",  "lijsten", "snelkoppeling"};
// For these commands FindNamedList accepts a list that is not there yet; the others need an
// existing one.
const std::vector<std::string> kCommandsThatMakeAList = {"import", "make"};

bool IsOneOf(const std::string& word, const std::vector<std::string>& words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Whether a command takes this many words, itself included.
bool TakesWords(const std::string& command, std::size_t count)
{
    // `export`, `worksheet` and `snelkoppeling` may leave out their argument, `import` may not,
    // and `search` takes as many words as the user types. Whatever is not named here stands alone.
    if (command == "export" || command == "worksheet" || command == "snelkoppeling")
        return count <= 2;
    if (command == "import")
        return count == 2;
    if (command == "search")
        return count >= 2;
    return count == 1;
}

// A name as the user typed it, for a message: control bytes, and every byte of a name that is not
// UTF-8 beyond ASCII, as \xNN.
std::string Shown(const std::string& name)
{
    // Decides for the whole name: in valid UTF-8 an "é" is shown as it is, but one invalid byte
    // makes every byte from 0x80 up appear as an escape.
    const bool utf8 = DecodeUtf8(name).has_value();
    std::string shown;
    for (const char byte : name) {
        // Where char is signed, a byte such as 0xE9 is negative and would count as a control byte
        // in the comparison with 0x20.
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x20 || value == 0x7F || (!utf8 && value >= 0x80)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(value));
            shown += escaped;
        } else {
            shown += byte;
        }
    }
    return shown;
}

// Runs one subcommand for one invocation. FindNamedList must come first, as it may replace m_list,
// the path the commands work on. Each command reports its own failures through Trouble and returns
// the exit code. Commands that write go through PrepareToReplace before their first file, and
// import, make and terug then bring a named list's maps up to date.
class Tool {
public:
    Tool(const CommandLine& line, std::ostream& out, std::ostream& errors)
        : m_line(line), m_out(out), m_errors(errors), m_list(line.placeFile.empty() ? kPlaceFileName : line.placeFile)
    {
    }

    // Settles the list of a command given `--lijst NAAM`: its folder in the player's folder,
    // which must hold the list unless the command makes one. False, having said why, when
    // the name is no list's or the list is not there.
    bool FindNamedList(const std::string& command)
    {
        if (!m_line.list)
            return true;
        const std::string& name = *m_line.list;
        // Checked before the name becomes part of a folder path.
        if (const std::string problem = ListNameProblem(name); !problem.empty()) {
            Trouble("\"" + Shown(name) + "\" kan geen naam van een lijst zijn: " + problem);
            return false;
        }
        const FoundFolder player = PlayerFolder();
        if (!player.failure.empty()) {
            Trouble(player.failure);
            return false;
        }
        // A folder that is not empty also tells PrepareToReplace that the list is a named one,
        // whose folder may have to be made.
        m_listFolder = ListFolder(player.path, name);
        m_list = m_listFolder + kFolderSeparator + kPlaceFileName;
        if (command == "lijsten" || IsOneOf(command, kCommandsThatMakeAList) || ListExists())
            return true;
        Trouble("er is geen lijst \"" + name + "\" in \"" + ListsFolder(player.path) +
                "\"; maak hem met \"vendrimo-plaatsen --lijst " + name + " make\" of \"vendrimo-plaatsen --lijst " +
                name + " import BESTAND\" (zie vendrimo-plaatsen lijsten)");
        return false;
    }

    int List()
    {
        const auto table = ReadTable();
        if (!table)
            return kExitTrouble;
        m_out << ListText(*table);
        return kExitFine;
    }

    // Reads the bytes itself and does not use ReadTable, because a file of the wrong size is a
    // finding here and not a reason to stop.
    int Check()
    {
        const FileRead file = ReadWholeFile(m_list);
        if (!file.failure.empty())
            return Trouble(file.failure);
        std::vector<std::string> findings = CheckFileBytes(file.bytes);
        // TableFromFileBytes needs at least a full table, so a file that is too short gets only
        // the findings about its bytes.
        if (file.bytes.size() >= sizeof(PlaceTable))
            for (std::string& finding : CheckTable(TableFromFileBytes(file.bytes)))
                findings.push_back(std::move(finding));
        for (const std::string& finding : findings)
            m_out << finding << "\n";
        if (findings.empty()) {
            m_out << "geen problemen gevonden in \"" << m_list << "\"\n";
            return kExitFine;
        }
        m_out << Counted(static_cast<std::int64_t>(findings.size()), "probleem", "problemen") << " gevonden in \""
              << m_list << "\"\n";
        return kExitProblems;
    }

    // Without a path, or with "-", the CSV goes to the output and no message is added to it, so
    // that it can be piped on. With a path nothing is printed on success.
    int Export(const std::string& csvPath)
    {
        const auto table = ReadTable();
        if (!table)
            return kExitTrouble;
        const std::string csv = ExportCsv(*table);
        if (csvPath.empty() || csvPath == "-") {
            m_out << csv;
            return kExitFine;
        }
        const std::string failure = ReplaceFile(csvPath, csv);
        return failure.empty() ? kExitFine : Trouble(failure);
    }

    // Everything is read and judged before the first write, so a refused row leaves the list
    // untouched. A file that cannot be read or decoded ends in kExitTrouble, refused rows in
    // kExitProblems.
    int Import(const std::string& csvPath)
    {
        const FileRead csv = ReadWholeFile(csvPath);
        if (!csv.failure.empty())
            return Trouble(csv.failure);
        const DecodedText text = DecodeText(csv.bytes);
        if (!text.failure.empty())
            return Trouble("\"" + csvPath + "\" is geen tekst in UTF-8, UTF-16 of Windows-1252: " + text.failure +
                           "; er is niets geschreven");
        // Names the encoding that was settled on, so that the user can tell why accented letters
        // came out wrong.
        m_out << "\"" << csvPath << "\" gelezen als " << text.encoding << "\n";
        const PlaceImport import = ImportCsv(text.utf8);
        if (!import.refusals.empty()) {
            for (const std::string& refusal : import.refusals)
                m_errors << "vendrimo-plaatsen: " << csvPath << ": " << refusal << "\n";
            m_errors << "vendrimo-plaatsen: niets geschreven; \"" << m_list << "\" is onveranderd\n";
            return kExitProblems;
        }
        if (!WriteList(BytesOf(import.table), Counted(import.inPlay, "plaats", "plaatsen") + " in spel, " +
                                                  std::to_string(import.outOfPlay) + " buiten spel"))
            return kExitTrouble;
        for (const std::string& found : import.found)
            m_out << found << "\n";
        for (const std::string& capital : import.capitals)
            m_out << capital << "\n";
        // What import lets through but the game would stumble on, such as a name no key makes.
        for (const std::string& finding : CheckTable(import.table))
            m_out << "let op: " << finding << "\n";
        // Comes after the list is written, so when a map fails the command ends in kExitTrouble
        // although the new list is in place.
        return WriteMapsOfNamedList(import.table);
    }

    // Works with or without a list. A list that exists but cannot be read stops the search, since
    // leaving it out would look the same as having none.
    int Search(const std::string& text)
    {
        std::optional<PlaceTable> list;
        if (ListExists()) {
            list = ReadTable();
            if (!list)
                return kExitTrouble;
        }
        std::vector<const GazetteerPlace*> found = PlacesContaining(text);
        std::erase_if(found, [this](const GazetteerPlace* place) { return !InRequestedProvince(*place); });
        if (!found.empty()) {
            m_out << SearchText(found, list ? &*list : nullptr, text);
            return kExitFine;
        }
        std::vector<const GazetteerPlace*> nearest;
        // Asks for the whole gazetteer in order of likeness and takes the first three in the
        // requested provinces. Asking for three at once could leave none after the filter.
        for (const GazetteerPlace* place : NearestPlaces(text, Gazetteer().size()))
            if (InRequestedProvince(*place) && nearest.size() < 3)
                nearest.push_back(place);
        m_out << "geen plaats gevonden met \"" << text << "\" in de naam" << Where() << "; het meest lijken erop:\n"
              << SearchText(nearest, list ? &*list : nullptr);
        // Finding nothing is reported through the exit code as well, although suggestions were
        // printed.
        return kExitProblems;
    }

    // Builds the list in memory first, so a request that cannot be met fails before anything is
    // written. Places passed over and a list that came out too short are reported, but do not
    // change the exit code.
    int Make()
    {
        const MadeList made = MakeList(m_line.request);
        // A failure that lists candidates has said what search would; the others point to it.
        if (!made.failure.empty())
            return Trouble(made.failure +
                           (made.failure.find('\n') == std::string::npos ? " (zie vendrimo-plaatsen search)" : ""));
        if (!WriteList(BytesOf(made.table), Counted(made.written, "plaats", "plaatsen") + " in spel" + Where()))
            return kExitTrouble;
        const std::size_t passed = made.passedOver.size();
        if (passed > 0)
            m_out << Counted(static_cast<std::int64_t>(passed), "plaats", "plaatsen")
                  << " overgeslagen, zodat geen markering een"
                  << " andere bedekt en geen naam twee keer voorkomt:\n";
        for (const std::string& place : made.passedOver)
            m_out << "  " << place << "\n";
        // Asked for 50 with room for 47, this reads "er passen er 47 van de 50 gevraagde". Without
        // a requested number there is nothing to compare.
        if (m_line.request.count && made.written < *m_line.request.count)
            m_out << "er passen er " << made.written << " van de " << *m_line.request.count << " gevraagde\n";
        for (const std::string& finding : CheckTable(made.table))
            m_out << "let op: " << finding << "\n";
        return WriteMapsOfNamedList(made.table);
    }

    int Maps()
    {
        const auto table = ReadTable();
        if (!table)
            return kExitTrouble;
        // The game reads its editor maps beside plaatsen.dat, whatever other list lies there.
        const std::string folder = FolderOf(m_list);
        // Two lists in one folder would share one pair of maps. A list under another name may
        // therefore not write them while a plaatsen.dat lies beside it.
        const std::string placeFile = PathBeside(m_list, kPlaceFileName);
        FileFacts facts;
        if (BaseName(m_list) != kPlaceFileName && ActiveSystemCalls().StatPath(placeFile.c_str(), &facts))
            return Trouble("de kaarten in \"" + folder + "\" horen bij \"" + placeFile + "\", niet bij \"" + m_list +
                           "\"; geef elke lijst een eigen map, zoals met --lijst NAAM; er is niets geschreven");
        // The list itself stays as it is, but it is still marked first, so the maps are not
        // replaced while a game has the list open.
        if (!PrepareToReplace() || !WriteMaps(*table))
            return kExitTrouble;
        m_out << "de editor toont deze kaarten als hij opent en sluit; het spel zelf markeert dezelfde\n"
                 "plaatsen op zijn eigen kaart zodra het start\n";
        return kExitFine;
    }

    // Puts back the latest copy kept of the list, after keeping the list it replaces.
    int Restore()
    {
        const KeptCopies kept = KeptCopiesOf(m_list);
        if (!kept.failure.empty())
            return Trouble(kept.failure + "; er is niets veranderd");
        // The last path is the latest copy. Only when there is none does the name from OldKeptName
        // get a chance.
        std::string source = kept.paths.empty() ? std::string() : kept.paths.back();
        FileFacts facts;
        if (source.empty() && ActiveSystemCalls().StatPath(OldKeptName(m_list).c_str(), &facts))
            source = OldKeptName(m_list);
        if (source.empty())
            return Trouble("er is geen eerdere lijst van \"" + m_list + "\" bewaard; er is niets veranderd");
        const FileRead copy = ReadWholeFile(source);
        if (!copy.failure.empty())
            return Trouble(copy.failure + "; er is niets veranderd");
        // Must come before TableFromFileBytes, which needs a full table, and before the write, so
        // that a truncated copy does not replace the list.
        if (copy.bytes.size() < sizeof(PlaceTable))
            return Trouble("\"" + source + "\" is " + Counted(std::int64_t(copy.bytes.size()), "byte", "bytes") +
                           " lang, korter dan de " + std::to_string(sizeof(PlaceTable)) +
                           " van een plaatsenbestand; er is niets veranderd");
        // The table serves the summary and the maps. What is written back is the copy's own bytes,
        // without the corrections that reading it as a table makes.
        const PlaceTable table = TableFromFileBytes(copy.bytes);
        if (!WriteList(copy.bytes,
                       Counted(table.PlaceCount, "plaats", "plaatsen") + " in spel, teruggezet uit \"" + source + "\"",
                       source))
            return kExitTrouble;
        return WriteMapsOfNamedList(table);
    }

    int Lists()
    {
        const FoundFolder player = PlayerFolder();
        if (!player.failure.empty())
            return Trouble(player.failure);
        const ListsOverview overview = OverviewOfLists(player.path);
        if (!overview.failure.empty())
            return Trouble(overview.failure);
        m_out << overview.text;
        return kExitFine;
    }

    int Shortcut()
    {
        // Read without a test: RunPlaceTool lets `snelkoppeling` through only with a list name,
        // and FindNamedList has filled in m_listFolder for it.
        const std::string& name = *m_line.list;
        const ShortcutPlaces places = ShortcutPlacesOfTheSystem();
        if (!places.failure.empty())
            return Trouble(places.failure + "; er is niets geschreven");
        const WrittenShortcut written = WriteMenuShortcut(places, name, m_listFolder);
        if (!written.failure.empty())
            return Trouble(written.failure);
        m_out << "\"" << written.path << "\" " << (written.unchanged ? "was al zo" : "geschreven") << ": \""
              << ShortcutTitle(name) << "\" in het menu speelt de lijst \"" << name << "\"\n";
        return kExitFine;
    }

    int Worksheet(const std::string& pdfPath, StandardOutput standardOutput)
    {
        // Refused before the list is read. With "-" or no path the PDF may still go to a pipe or a
        // file, so only a terminal is turned down.
        if ((pdfPath.empty() || pdfPath == "-") && standardOutput == StandardOutput::Terminal)
            return Trouble("een werkblad is een PDF en niet voor het scherm; geef een bestand op, zoals "
                           "\"vendrimo-plaatsen worksheet werkblad.pdf\"");
        const auto table = ReadTable();
        if (!table)
            return kExitTrouble;
        // A copy, because the command line is held as const and the name of the list has to be
        // added.
        WorksheetOptions options = m_line.worksheet;
        options.list = m_line.list.value_or("");
        return WriteWorksheet(*table, m_list, options, pdfPath, m_out, m_errors);
    }

    // Returns the exit code so that a command can end with `return Trouble(...)`. The helpers that
    // return bool ignore the code and return false themselves.
    int Trouble(const std::string& text)
    {
        m_errors << "vendrimo-plaatsen: " << text << "\n";
        return kExitTrouble;
    }

private:
    // The file is the table's memory image, so the layout of PlaceTable is the file format: a
    // changed field there changes every file written.
    static std::string BytesOf(const PlaceTable& table)
    {
        return std::string(reinterpret_cast<const char*>(&table), sizeof table);
    }

    // "a/plaatsen.dat" gives "plaatsen.dat", a path without a separator comes back whole, and one
    // that ends in a separator gives empty text.
    static std::string BaseName(const std::string& path)
    {
        std::size_t start = path.size();
        while (start > 0 && !IsFolderSeparator(path[start - 1]))
            --start;
        return path.substr(start);
    }

    // Before the first file a command writes: the folder of a new named list is made, and the
    // list is marked as the tool's own, so that no game holds it while it is replaced. False,
    // having said why, when a game holds it or the mark cannot be taken; nothing is written then.
    bool PrepareToReplace()
    {
        // One mark covers the whole command, so a later call finds it held and does nothing more.
        if (m_mark.Held())
            return true;
        if (!m_listFolder.empty()) {
            // Sets m_madeListFolder when the folder is new, which WriteList needs to know to clean
            // up after a failed write.
            const std::string failure = MakeFolders(m_listFolder, &m_madeListFolder);
            if (!failure.empty()) {
                Trouble(failure + "; er is niets geschreven");
                return false;
            }
        }
        // What is no plain file is not replaced, and says so itself (ReplaceFileKeepingOld).
        FileFacts facts;
        if (ActiveSystemCalls().StatPath(m_list.c_str(), &facts) && !facts.regular)
            return true;
        const std::string nothing = "; er is niets geschreven";
        // NoFile counts as success: a new list has no file yet that a game could have open. The
        // other outcomes give their own reason and end at the shared `return false`.
        switch (m_mark.Take(m_list, FileLock::Exclusive)) {
        case MarkOutcome::Taken:
        case MarkOutcome::NoFile: return true;
        case MarkOutcome::Held:
            Trouble("\"" + m_list + "\" is open in Vendrimo: sluit het spel eerst, want bij \"KLAAR\" in zijn editor "
                    "schrijft het zijn eigen lijst over een nieuwe heen" + nothing);
            break;
        case MarkOutcome::NoLocks:
            Trouble("kan niet zien of Vendrimo \"" + m_list + "\" open heeft: " + ErrorText(m_mark.Error()) +
                    " (zoals een netwerkmap); zet de lijst in een map op deze computer" + nothing);
            break;
        case MarkOutcome::NotOpened:
            Trouble("kan \"" + m_list + "\" niet lezen: " + ErrorText(m_mark.Error()) + nothing);
            break;
        case MarkOutcome::Failed:
            Trouble("kan \"" + m_list + "\" niet vergrendelen: " + ErrorText(m_mark.Error()) + nothing);
            break;
        }
        return false;
    }

    // Replaces the list, keeping the old one beside it, and says what it did. A new named list
    // whose file could not be written leaves no folder behind.
    bool WriteList(const std::string& bytes, const std::string& summary, const std::string& putBack = {})
    {
        if (!PrepareToReplace())
            return false;
        const KeptReplacement written = ReplaceFileKeepingOld(m_list, bytes, putBack);
        if (!written.failure.empty()) {
            // Removes the folder only when this run made it; a folder that was there before is
            // left alone.
            if (m_madeListFolder)
                ActiveSystemCalls().RemoveFolder(m_listFolder.c_str());
            Trouble(written.failure);
            return false;
        }
        // When the file already held these bytes the message says so, and the command still counts
        // as a success.
        m_out << "\"" << m_list << "\" " << (written.unchanged ? "was al zo" : "geschreven") << ": " << summary << "\n";
        if (!written.keptAs.empty())
            m_out << "de lijst die er stond, is bewaard als \"" << written.keptAs << "\"\n";
        // Reading the list's name here is sound because a folder is made only when m_listFolder is
        // set, and FindNamedList sets that from the same name.
        if (m_madeListFolder)
            m_out << "de lijst \"" << *m_line.list << "\" is nieuw; " << HowToPlayList(*m_line.list) << "\n";
        return true;
    }

    // A named list keeps its editor maps in step with its places.
    int WriteMapsOfNamedList(const PlaceTable& table)
    {
        // A list given by path, or the default one, gets its maps only through the `maps` command.
        if (!m_line.list)
            return kExitFine;
        return WriteMaps(table) ? kExitFine : kExitTrouble;
    }

    // The marked map goes first; if it fails, the && skips the unmarked one and the caller returns
    // kExitTrouble. Callers must have passed PrepareToReplace already, since nothing here looks
    // for a running game.
    bool WriteMaps(const PlaceTable& table)
    {
        const MarkedMap marked = MarkedMapFor(table);
        return WriteMap(PathBeside(m_list, kMarkedMapName), marked.bitmap,
                        Counted(marked.marks, "markering", "markeringen") +
                            (marked.clipped > 0 ? ", " + std::to_string(marked.clipped) + " afgesneden door de rand"
                                                : "")) &&
               WriteMap(PathBeside(m_list, kUnmarkedMapName), std::string(UnmarkedMapFile()), "zonder markeringen");
    }

    // Keeps the old map beside the new one just as WriteList does for the list, so a map the user
    // drew on is not lost.
    bool WriteMap(const std::string& path, const std::string& bytes, const std::string& summary)
    {
        const KeptReplacement written = ReplaceFileKeepingOld(path, bytes);
        if (!written.failure.empty()) {
            Trouble(written.failure);
            return false;
        }
        m_out << "\"" << path << "\" " << (written.unchanged ? "was al zo" : "geschreven") << ": " << summary << "\n";
        if (!written.keptAs.empty())
            m_out << "de kaart die er stond, is bewaard als \"" << written.keptAs << "\"\n";
        return true;
    }

    // No province requested means that every place fits.
    bool InRequestedProvince(const GazetteerPlace& place) const
    {
        const auto& provinces = m_line.request.provinces;
        return provinces.empty() || std::find(provinces.begin(), provinces.end(), place.province) != provinces.end();
    }

    // Gives empty text without provinces, and otherwise " in A", " in A en B" or " in A, B en C".
    // The test for the first comes before the one for the last, so a single province gets " in "
    // and not " en ".
    std::string Where() const
    {
        std::string where;
        const auto& provinces = m_line.request.provinces;
        for (std::size_t k = 0; k < provinces.size(); ++k)
            where += std::string(k == 0 ? " in " : k + 1 == provinces.size() ? " en " : ", ") +
                     std::string(ProvinceName(provinces[k]));
        return where;
    }

    // False only when the path names nothing at all; a file that cannot be read is still a list.
    bool ListExists() const
    {
        FileFacts facts;
        if (ActiveSystemCalls().StatPath(m_list.c_str(), &facts))
            return true;
        // The error must be read right after the failed StatPath, before another system call can
        // replace it. A list behind a folder without access thus counts as present, and reading it
        // then reports the real cause.
        const SystemErrorKind kind = KindOfSystemError(LastSystemError());
        return kind != SystemErrorKind::NotFound && kind != SystemErrorKind::NoSuchFolder;
    }

    // Reports a failure itself, so callers only have to return kExitTrouble. A file longer than
    // the table is accepted and its extra bytes are ignored.
    std::optional<PlaceTable> ReadTable()
    {
        const FileRead file = ReadWholeFile(m_list);
        if (!file.failure.empty()) {
            Trouble(file.failure);
            return std::nullopt;
        }
        if (file.bytes.size() < sizeof(PlaceTable)) {
            Trouble("\"" + m_list + "\" is " + Counted(static_cast<std::int64_t>(file.bytes.size()), "byte", "bytes") +
                    " lang, korter dan de " + std::to_string(sizeof(PlaceTable)) + " van een plaatsenbestand");
            return std::nullopt;
        }
        return TableFromFileBytes(file.bytes);
    }

    // Held by reference, so the command line must outlive the Tool and be complete before it is
    // made.
    const CommandLine& m_line;
    std::ostream& m_out;
    std::ostream& m_errors;
    std::string m_list;       // the list's place file
    std::string m_listFolder; // with --lijst: the list's folder
    // True only when this run made the folder. It decides whether a failed write removes it and
    // whether the user is told that the list is new.
    bool m_madeListFolder = false;
    InUseMark m_mark; // held from the first write of a command to its end
};

} // namespace

// Settles the command line completely before it touches a list: first help, then the list name for
// `snelkoppeling`, then options and word count, and only then the folder and the command. The
// first failure found is kept, because later checks run only while line.failure is empty.
int RunPlaceTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors,
                 StandardOutput standardOutput)
{
    CommandLine line = ParseCommandLine(arguments);
    // Comes before every check, so --help works even beside a wrong command or option.
    if (line.help) {
        out << kHelp;
        return kExitFine;
    }
    const std::size_t count = line.words.size();
    const std::string command = count > 0 ? line.words[0] : "";
    const bool known = IsOneOf(command, kCommands);
    // `snelkoppeling NAAM` names its list as --lijst does.
    if (command == "snelkoppeling" && count == 2 && line.failure.empty()) {
        // Naming the same list twice is accepted; only two different names are refused. After this
        // the word and the option are one, and the rest of the code looks at line.list alone.
        if (line.list && *line.list != line.words[1])
            line.failure = "snelkoppeling en --lijst noemen twee lijsten";
        else if (!line.placeFile.empty())
            line.failure = "--bestand hoort niet bij snelkoppeling, dat een lijst met een naam nodig heeft";
        line.list = line.words[1];
    }
    if (line.failure.empty() && command == "snelkoppeling" && !line.list)
        line.failure = "snelkoppeling heeft de naam van een lijst nodig, zoals \"vendrimo-plaatsen snelkoppeling "
                       "groep7\"";
    if (line.failure.empty() && command == "lijsten" && (line.list || !line.placeFile.empty()))
        line.failure = std::string(line.list ? "--lijst" : "--bestand") + " hoort niet bij lijsten";
    // Made after the changes to `line` above, since the Tool takes the place file from it on
    // construction and keeps a reference to the rest.
    Tool tool(line, out, errors);
    for (const std::string& option : line.options) {
        const auto& commands = CommandsOfOption(option);
        // Skipped for an unknown command or an earlier failure, so the user hears about that first
        // and not about an option.
        if (line.failure.empty() && known && !IsOneOf(command, commands))
            return tool.Trouble(option + " hoort bij " + commands[0] + (commands.size() > 1 ? " en " + commands[1] : "") +
                                " (zie vendrimo-plaatsen --help)");
    }
    if (!line.failure.empty() || !known || !TakesWords(command, count)) {
        std::string usage = line.failure;
        // A failure already recorded wins. Otherwise the reason follows from what is wrong: no
        // command at all, a known one with the wrong number of words, or a word that is no
        // command.
        if (usage.empty())
            usage = command.empty() ? "geef een opdracht: list, check, export, import, worksheet, search, make, maps, "
                                      "terug, lijsten of snelkoppeling"
                    : known         ? "verkeerd aantal argumenten voor \"" + command + "\""
                                    : "onbekende opdracht \"" + command + "\"";
        return tool.Trouble(usage + " (zie vendrimo-plaatsen --help)");
    }
    if (!tool.FindNamedList(command))
        return kExitTrouble;
    // Empty stands for an argument left out, which Export and Worksheet treat like "-".
    const std::string argument = count >= 2 ? line.words[1] : "";
    if (command == "list")
        return tool.List();
    if (command == "check")
        return tool.Check();
    if (command == "export")
        return tool.Export(argument);
    if (command == "import")
        return tool.Import(argument);
    if (command == "worksheet")
        return tool.Worksheet(argument, standardOutput);
    if (command == "search") {
        std::string text = argument; // unquoted words, as in `search den bosch`, are one text
        for (std::size_t k = 2; k < count; ++k)
            text += " " + line.words[k];
        return tool.Search(text);
    }
    if (command == "make")
        return tool.Make();
    if (command == "maps")
        return tool.Maps();
    if (command == "terug")
        return tool.Restore();
    if (command == "lijsten")
        return tool.Lists();
    // Only `snelkoppeling` is left, because unknown commands were refused above. A command added
    // to kCommands needs its own branch before this line, or it would end up here.
    return tool.Shortcut();
}
