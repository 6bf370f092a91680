// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Parses the command line, reads the place file and runs one subcommand on it.
#include "tools/place_tool/place_tool.h"

#include "place_store/place_file.h"
#include "place_store/place_rules.h"
#include "platform/files/system_calls.h"
#include "platform/files/system_errors.h"
#include "tools/place_tool/built_in_data.h"
#include "tools/place_tool/counted.h"
#include "tools/place_tool/editor_maps.h"
#include "tools/place_tool/file_access.h"
#include "tools/place_tool/gazetteer.h"
#include "tools/place_tool/gazetteer_search.h"
#include "tools/place_tool/list_making.h"
#include "tools/place_tool/place_check.h"
#include "tools/place_tool/place_import.h"
#include "tools/place_tool/place_listing.h"
#include "tools/place_tool/text_encoding.h"
#include "tools/place_tool/worksheet_command.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>
#include <optional>
#include <ostream>

namespace {

constexpr const char* kHelp =
    "Gebruik: vendrimo-plaatsen [--bestand PAD] OPDRACHT [CSV|PDF|TEKST]\n"
    "\n"
    "Bekijkt, controleert, exporteert en importeert het plaatsenbestand van Vendrimo, maakt er\n"
    "een werkblad en de kaarten van de editor bij, en maakt lijsten uit de ingebouwde lijst van\n"
    "Nederlandse plaatsen (GeoNames).\n"
    "\n"
    "Opdrachten:\n"
    "  list          toont elke plaats: nummer, naam, links, boven, in spel of buiten spel\n"
    "  check         zoekt namen die niet te raden zijn, dubbele namen, lege regels,\n"
    "                markeringen buiten de kaart of over elkaar en een verkeerde PlaceCount\n"
    "  export [CSV]  schrijft de plaatsen als CSV in UTF-8 naar CSV, anders naar het scherm;\n"
    "                kolommen nummer,naam,links,boven,in_spel\n"
    "  import CSV    vervangt het plaatsenbestand door de plaatsen uit CSV, op naam gesorteerd;\n"
    "                een regel met alleen naam (en eventueel provincie of geonames_id), of een\n"
    "                bestand met een naam per regel, krijgt zijn plek uit de ingebouwde lijst;\n"
    "                \"Hengelo (Overijssel)\", \"Hengelo, Gelderland\" en \"Nes (Ameland)\" zeggen\n"
    "                welke plaats; het bestand mag UTF-8, UTF-16 of Windows-1252 zijn; is er een\n"
    "                regel fout, dan wordt er niets geschreven\n"
    "  search TEKST  zoekt Nederlandse plaatsen waarvan de naam of een andere naam (Ljouwert,\n"
    "                Snits) TEKST bevat (hoofdletters, accenten, streepjes en apostroffen tellen\n"
    "                niet), grootste eerst\n"
    "  make          schrijft een lijst van de grootste speelbare steden en dorpen, zonder\n"
    "                markeringen over elkaar en zonder dubbele namen; gemeenten en wijken die\n"
    "                GeoNames als plaats telt (ZAANSTAD, DE MEERN) komen achteraan\n"
    "  maps          schrijft in de map van het plaatsenbestand de twee kaarten van de editor:\n"
    "                kaartnedplaatsen.bmp met een stip bij elke plaats en kaartnedzonderplaatsen.bmp\n"
    "  worksheet [PDF]\n"
    "                schrijft een blinde kaart als A4-PDF naar PDF, anders naar de uitvoer:\n"
    "                de kaart met een genummerde stip bij elke plaats, regels om de namen op\n"
    "                te schrijven (tot 21 plaatsen onder de kaart, anders op eigen bladen) en\n"
    "                op een nieuw blad de antwoorden, met de namen van de topografische kaart\n"
    "                (zoals 's-Hertogenbosch) naast die in het spel (DEN BOSCH)\n"
    "\n"
    "Opties:\n"
    "  --bestand PAD  het plaatsenbestand (standaard: plaatsen.dat in de huidige map)\n"
    "  --grijs        werkblad in grijstinten, voor een zwart-witprinter\n"
    "  --zaad N       werkblad met de nummering van zaad N (0 tot 4294967295), zodat het\n"
    "                 opnieuw te maken is; zonder --zaad wordt er een gekozen\n"
    "  --aantal N     werkblad met N plaatsen, willekeurig gekozen uit de plaatsen in spel;\n"
    "                 bij make: N plaatsen (1 tot 200; standaard zoveel als er passen)\n"
    "  --provincie P  bij search en make: alleen plaatsen in provincie P (bij make ook vaker)\n"
    "  --minimaal N   bij make: alleen plaatsen met minstens N inwoners\n"
    "  --ook NAAM     bij make: ook deze plaats, hoe klein ook, vóór alle andere (mag vaker)\n"
    "  --help         toont deze hulp\n"
    "\n"
    "import en make bewaren het plaatsenbestand dat ze vervangen als PAD.vorige, maps de kaarten\n"
    "als kaartned...bmp.vorige. Sluit het spel eerst: bij \"KLAAR\" in zijn editor schrijft het\n"
    "zijn eigen lijst over de nieuwe heen.\n"
    "\n"
    "Afsluitcode: 0 in orde, 1 problemen gevonden, regels geweigerd, niets gevonden of plaatsen\n"
    "die niet op een werkblad kunnen, 2 verkeerd gebruik of een bestand dat niet te lezen of te\n"
    "schrijven is.\n";

struct CommandLine {
    bool help = false;
    std::string placeFile = kPlaceFileName;
    std::vector<std::string> words; // the subcommand and its argument
    WorksheetOptions worksheet;
    ListRequest list;
    std::vector<std::string> options; // the options given that belong to some commands only
    std::string failure;
};

// The commands each of those options belongs to.
const std::map<std::string, std::vector<std::string>> kOptionCommands = {
    {"--grijs", {"worksheet"}},       {"--zaad", {"worksheet"}}, {"--aantal", {"worksheet", "make"}},
    {"--provincie", {"search", "make"}}, {"--minimaal", {"make"}}, {"--ook", {"make"}},
};

// A whole number of decimal digits from `low` to `high`; empty otherwise.
std::optional<std::uint32_t> WholeNumber(const std::string& text, std::uint32_t low, std::uint32_t high)
{
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text[0] == '-' || error != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

// An option's value: the next argument, or what follows "=" in the same one.
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments, std::size_t& k, const std::string& name)
{
    const std::string& argument = arguments[k];
    if (argument == name)
        return k + 1 < arguments.size() ? std::optional(arguments[++k]) : std::nullopt;
    return argument.substr(name.size() + 1);
}

bool IsOption(const std::string& argument, const std::string& name)
{
    return argument == name || argument.rfind(name + "=", 0) == 0;
}

CommandLine Parse(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--bestand" && k + 1 < arguments.size()) {
            line.placeFile = arguments[++k];
        } else if (argument.rfind("--bestand=", 0) == 0) {
            line.placeFile = argument.substr(10);
        } else if (argument == "--bestand") {
            line.failure = "--bestand heeft een pad nodig";
        } else if (argument == "--grijs") {
            line.worksheet.grey = true;
            line.options.push_back("--grijs");
        } else if (IsOption(argument, "--zaad")) {
            const auto value = OptionValue(arguments, k, "--zaad");
            line.worksheet.seed = value ? WholeNumber(*value, 0, UINT32_MAX) : std::nullopt;
            if (!line.worksheet.seed)
                line.failure = "--zaad heeft een geheel getal van 0 tot 4294967295 nodig";
            line.options.push_back("--zaad");
        } else if (IsOption(argument, "--aantal")) {
            const auto value = OptionValue(arguments, k, "--aantal");
            const auto count = value ? WholeNumber(*value, 1, kMaxPlaces) : std::nullopt;
            if (count)
                line.worksheet.count = line.list.count = static_cast<int>(*count);
            else
                line.failure = "--aantal heeft een getal van 1 tot 200 nodig";
            line.options.push_back("--aantal");
        } else if (IsOption(argument, "--provincie")) {
            const auto value = OptionValue(arguments, k, "--provincie");
            const auto province = value ? ProvinceNamed(*value) : std::nullopt;
            if (!value)
                line.failure = "--provincie heeft een provincie nodig";
            else if (!province)
                line.failure = "onbekende provincie \"" + *value + "\"; de provincies zijn " + ProvinceNames();
            else if (std::find(line.list.provinces.begin(), line.list.provinces.end(), *province) ==
                     line.list.provinces.end())
                line.list.provinces.push_back(*province);
            line.options.push_back("--provincie");
        } else if (IsOption(argument, "--minimaal")) {
            const auto value = OptionValue(arguments, k, "--minimaal");
            const auto minimum = value ? WholeNumber(*value, 0, INT32_MAX) : std::nullopt;
            if (minimum)
                line.list.minimum = static_cast<std::int32_t>(*minimum);
            else
                line.failure = "--minimaal heeft een aantal inwoners nodig, een geheel getal vanaf 0";
            line.options.push_back("--minimaal");
        } else if (IsOption(argument, "--ook")) {
            const auto value = OptionValue(arguments, k, "--ook");
            if (value && value->find_first_not_of(" \t") != std::string::npos)
                line.list.extra.push_back(*value);
            else
                line.failure = "--ook heeft de naam van een plaats nodig";
            line.options.push_back("--ook");
        } else if (argument.size() > 1 && argument[0] == '-') {
            line.failure = "onbekende optie \"" + argument + "\"";
        } else {
            line.words.push_back(argument);
        }
    }
    if (line.failure.empty() && line.placeFile.empty())
        line.failure = "--bestand heeft een pad nodig";
    return line;
}

class Tool {
public:
    Tool(const CommandLine& line, std::ostream& out, std::ostream& errors) : m_line(line), m_out(out), m_errors(errors)
    {
    }

    int List()
    {
        const auto table = ReadTable();
        if (!table)
            return kExitTrouble;
        m_out << ListText(*table);
        return kExitFine;
    }

    int Check()
    {
        const FileRead file = ReadWholeFile(m_line.placeFile);
        if (!file.failure.empty())
            return Trouble(file.failure);
        std::vector<std::string> findings = CheckFileBytes(file.bytes);
        if (file.bytes.size() >= sizeof(PlaceTable))
            for (std::string& finding : CheckTable(TableFromFileBytes(file.bytes)))
                findings.push_back(std::move(finding));
        for (const std::string& finding : findings)
            m_out << finding << "\n";
        if (findings.empty()) {
            m_out << "geen problemen gevonden in \"" << m_line.placeFile << "\"\n";
            return kExitFine;
        }
        m_out << Counted(static_cast<std::int64_t>(findings.size()), "probleem", "problemen") << " gevonden in \""
              << m_line.placeFile << "\"\n";
        return kExitProblems;
    }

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

    int Import(const std::string& csvPath)
    {
        const FileRead csv = ReadWholeFile(csvPath);
        if (!csv.failure.empty())
            return Trouble(csv.failure);
        const DecodedText text = DecodeText(csv.bytes);
        if (!text.failure.empty())
            return Trouble("\"" + csvPath + "\" is geen tekst in UTF-8, UTF-16 of Windows-1252: " + text.failure +
                           "; er is niets geschreven");
        m_out << "\"" << csvPath << "\" gelezen als " << text.encoding << "\n";
        const PlaceImport import = ImportCsv(text.utf8);
        if (!import.refusals.empty()) {
            for (const std::string& refusal : import.refusals)
                m_errors << "vendrimo-plaatsen: " << csvPath << ": " << refusal << "\n";
            m_errors << "vendrimo-plaatsen: niets geschreven; \"" << m_line.placeFile << "\" is onveranderd\n";
            return kExitProblems;
        }
        if (!WriteList(import.table, Counted(import.inPlay, "plaats", "plaatsen") + " in spel, " +
                                         std::to_string(import.outOfPlay) + " buiten spel"))
            return kExitTrouble;
        for (const std::string& found : import.found)
            m_out << found << "\n";
        for (const std::string& capital : import.capitals)
            m_out << capital << "\n";
        // What import lets through but the game would stumble on, such as a name no key makes.
        for (const std::string& finding : CheckTable(import.table))
            m_out << "let op: " << finding << "\n";
        WarnAboutRunningGame();
        return kExitFine;
    }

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
        for (const GazetteerPlace* place : NearestPlaces(text, Gazetteer().size()))
            if (InRequestedProvince(*place) && nearest.size() < 3)
                nearest.push_back(place);
        m_out << "geen plaats gevonden met \"" << text << "\" in de naam" << Where() << "; het meest lijken erop:\n"
              << SearchText(nearest, list ? &*list : nullptr);
        return kExitProblems;
    }

    int Make()
    {
        const MadeList made = MakeList(m_line.list);
        // A failure that lists candidates has said what search would; the others point to it.
        if (!made.failure.empty())
            return Trouble(made.failure +
                           (made.failure.find('\n') == std::string::npos ? " (zie vendrimo-plaatsen search)" : ""));
        if (!WriteList(made.table, Counted(made.written, "plaats", "plaatsen") + " in spel" + Where()))
            return kExitTrouble;
        const std::size_t passed = made.passedOver.size();
        if (passed > 0)
            m_out << Counted(static_cast<std::int64_t>(passed), "plaats", "plaatsen")
                  << " overgeslagen, zodat geen markering een"
                  << " andere bedekt en geen naam twee keer voorkomt:\n";
        for (const std::string& place : made.passedOver)
            m_out << "  " << place << "\n";
        if (m_line.list.count && made.written < *m_line.list.count)
            m_out << "er passen er " << made.written << " van de " << *m_line.list.count << " gevraagde\n";
        for (const std::string& finding : CheckTable(made.table))
            m_out << "let op: " << finding << "\n";
        WarnAboutRunningGame();
        return kExitFine;
    }

    int Maps()
    {
        const auto table = ReadTable();
        if (!table)
            return kExitTrouble;
        const MarkedMap marked = MarkedMapFor(*table);
        const std::string folder = FolderOf(m_line.placeFile) + "/";
        if (!WriteMap(folder + kMarkedMapName, marked.bitmap,
                      Counted(marked.marks, "markering", "markeringen") +
                          (marked.clipped > 0 ? ", " + std::to_string(marked.clipped) + " afgesneden door de rand"
                                              : "")) ||
            !WriteMap(folder + kUnmarkedMapName, std::string(UnmarkedMapFile()), "zonder markeringen"))
            return kExitTrouble;
        m_out << "de editor toont deze kaarten als hij opent en sluit; het spel zelf markeert dezelfde\n"
                 "plaatsen op zijn eigen kaart zodra het start\n";
        return kExitFine;
    }

    int Worksheet(const std::string& pdfPath, StandardOutput standardOutput)
    {
        if ((pdfPath.empty() || pdfPath == "-") && standardOutput == StandardOutput::Terminal)
            return Trouble("een werkblad is een PDF en niet voor het scherm; geef een bestand op, zoals "
                           "\"vendrimo-plaatsen worksheet werkblad.pdf\"");
        const auto table = ReadTable();
        if (!table)
            return kExitTrouble;
        return WriteWorksheet(*table, m_line.placeFile, m_line.worksheet, pdfPath, m_out, m_errors);
    }

    int Trouble(const std::string& text)
    {
        m_errors << "vendrimo-plaatsen: " << text << "\n";
        return kExitTrouble;
    }

private:
    // Replaces the list, keeping the old one beside it, and says what it did.
    bool WriteList(const PlaceTable& table, const std::string& summary)
    {
        const KeptReplacement written = ReplaceFileKeepingOld(
            m_line.placeFile, std::string_view(reinterpret_cast<const char*>(&table), sizeof table));
        if (!written.failure.empty()) {
            Trouble(written.failure);
            return false;
        }
        m_out << "\"" << m_line.placeFile << "\" " << (written.unchanged ? "was al zo" : "geschreven") << ": "
              << summary << "\n";
        if (written.kept)
            m_out << "de lijst die er stond, is bewaard als \"" << KeptName(m_line.placeFile) << "\"\n";
        return true;
    }

    void WarnAboutRunningGame()
    {
        m_out << "let op: een spel dat nu in deze map draait, schrijft bij \"KLAAR\" in zijn editor zijn eigen\n"
                 "lijst over deze heen; sluit het en start het opnieuw om de nieuwe lijst te spelen\n";
    }

    bool WriteMap(const std::string& path, const std::string& bytes, const std::string& summary)
    {
        const KeptReplacement written = ReplaceFileKeepingOld(path, bytes);
        if (!written.failure.empty()) {
            Trouble(written.failure);
            return false;
        }
        m_out << "\"" << path << "\" " << (written.unchanged ? "was al zo" : "geschreven") << ": " << summary << "\n";
        if (written.kept)
            m_out << "de kaart die er stond, is bewaard als \"" << KeptName(path) << "\"\n";
        return true;
    }

    bool InRequestedProvince(const GazetteerPlace& place) const
    {
        const auto& provinces = m_line.list.provinces;
        return provinces.empty() || std::find(provinces.begin(), provinces.end(), place.province) != provinces.end();
    }

    std::string Where() const
    {
        std::string where;
        const auto& provinces = m_line.list.provinces;
        for (std::size_t k = 0; k < provinces.size(); ++k)
            where += std::string(k == 0 ? " in " : k + 1 == provinces.size() ? " en " : ", ") +
                     std::string(ProvinceName(provinces[k]));
        return where;
    }

    // False only when the path names nothing at all; a file that cannot be read is still a list.
    bool ListExists() const
    {
        FileFacts facts;
        return ActiveSystemCalls().StatPath(m_line.placeFile.c_str(), &facts) ||
               KindOfSystemError(LastSystemError()) != SystemErrorKind::NotFound;
    }

    std::optional<PlaceTable> ReadTable()
    {
        const FileRead file = ReadWholeFile(m_line.placeFile);
        if (!file.failure.empty()) {
            Trouble(file.failure);
            return std::nullopt;
        }
        if (file.bytes.size() < sizeof(PlaceTable)) {
            Trouble("\"" + m_line.placeFile + "\" is " +
                    Counted(static_cast<std::int64_t>(file.bytes.size()), "byte", "bytes") + " lang, korter dan de " + std::to_string(sizeof(PlaceTable)) + " van een plaatsenbestand");
            return std::nullopt;
        }
        return TableFromFileBytes(file.bytes);
    }

    const CommandLine& m_line;
    std::ostream& m_out;
    std::ostream& m_errors;
};

} // namespace

int RunPlaceTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors,
                 StandardOutput standardOutput)
{
    const CommandLine line = Parse(arguments);
    Tool tool(line, out, errors);
    if (line.help) {
        out << kHelp;
        return kExitFine;
    }
    const std::size_t count = line.words.size();
    const std::string command = count > 0 ? line.words[0] : "";
    const bool known = command == "list" || command == "check" || command == "export" || command == "import" ||
                       command == "worksheet" || command == "search" || command == "make" || command == "maps";
    for (const std::string& option : line.options) {
        const auto& commands = kOptionCommands.at(option);
        if (line.failure.empty() && known && std::find(commands.begin(), commands.end(), command) == commands.end())
            return tool.Trouble(option + " hoort bij " + commands[0] + (commands.size() > 1 ? " en " + commands[1] : "") +
                                " (zie vendrimo-plaatsen --help)");
    }
    if (command == "list" && count == 1 && line.failure.empty())
        return tool.List();
    if (command == "check" && count == 1 && line.failure.empty())
        return tool.Check();
    if (command == "export" && count <= 2 && line.failure.empty())
        return tool.Export(count == 2 ? line.words[1] : "");
    if (command == "import" && count == 2 && line.failure.empty())
        return tool.Import(line.words[1]);
    if (command == "worksheet" && count <= 2 && line.failure.empty())
        return tool.Worksheet(count == 2 ? line.words[1] : "", standardOutput);
    if (command == "search" && count >= 2 && line.failure.empty()) {
        std::string text = line.words[1]; // unquoted words, as in `search den bosch`, are one text
        for (std::size_t k = 2; k < count; ++k)
            text += " " + line.words[k];
        return tool.Search(text);
    }
    if (command == "make" && count == 1 && line.failure.empty())
        return tool.Make();
    if (command == "maps" && count == 1 && line.failure.empty())
        return tool.Maps();
    std::string usage = line.failure;
    if (usage.empty())
        usage = command.empty() ? "geef een opdracht: list, check, export, import, worksheet, search, make of maps"
                : known         ? "verkeerd aantal argumenten voor \"" + command + "\""
                                : "onbekende opdracht \"" + command + "\"";
    return tool.Trouble(usage + " (zie vendrimo-plaatsen --help)");
}
