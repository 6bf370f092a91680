// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Parses the command line, reads the place file and runs one subcommand on it.
#include "tools/place_tool/place_tool.h"

#include "place_store/place_file.h"
#include "tools/place_tool/file_access.h"
#include "tools/place_tool/place_check.h"
#include "tools/place_tool/place_import.h"
#include "tools/place_tool/place_listing.h"
#include "place_store/place_rules.h"
#include "tools/place_tool/worksheet_command.h"

#include <charconv>
#include <optional>
#include <ostream>

namespace {

constexpr const char* kHelp =
    "Gebruik: vendrimo-plaatsen [--bestand PAD] OPDRACHT [CSV|PDF]\n"
    "\n"
    "Bekijkt, controleert, exporteert en importeert het plaatsenbestand van Vendrimo en maakt er\n"
    "een werkblad van.\n"
    "\n"
    "Opdrachten:\n"
    "  list          toont elke plaats: nummer, naam, links, boven, in spel of buiten spel\n"
    "  check         zoekt namen die niet te raden zijn, dubbele namen, lege regels,\n"
    "                markeringen buiten de kaart of over elkaar en een verkeerde PlaceCount\n"
    "  export [CSV]  schrijft de plaatsen als CSV in UTF-8 naar CSV, anders naar het scherm;\n"
    "                kolommen nummer,naam,links,boven,in_spel\n"
    "  import CSV    vervangt het plaatsenbestand door de plaatsen uit CSV, op naam gesorteerd;\n"
    "                is er een regel fout, dan wordt er niets geschreven\n"
    "  worksheet [PDF]\n"
    "                schrijft een blinde kaart als A4-PDF naar PDF, anders naar de uitvoer:\n"
    "                de kaart met een genummerde stip bij elke plaats, regels om de namen op\n"
    "                te schrijven en op een nieuw blad de antwoorden\n"
    "\n"
    "Opties:\n"
    "  --bestand PAD  het plaatsenbestand (standaard: plaatsen.dat in de huidige map)\n"
    "  --grijs        werkblad in grijstinten, voor een zwart-witprinter\n"
    "  --zaad N       werkblad met de nummering van zaad N (0 tot 4294967295), zodat het\n"
    "                 opnieuw te maken is; zonder --zaad wordt er een gekozen\n"
    "  --aantal N     werkblad met N plaatsen, willekeurig gekozen uit de plaatsen in spel\n"
    "  --help         toont deze hulp\n"
    "\n"
    "Afsluitcode: 0 in orde, 1 problemen gevonden, regels geweigerd of plaatsen die niet op\n"
    "een werkblad kunnen, 2 verkeerd gebruik of een bestand dat niet te lezen of te schrijven is.\n";

struct CommandLine {
    bool help = false;
    std::string placeFile = kPlaceFileName;
    std::vector<std::string> words; // the subcommand and its argument
    WorksheetOptions worksheet;
    bool worksheetOption = false; // one of worksheet's own options was given
    std::string failure;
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
            line.worksheetOption = true;
        } else if (IsOption(argument, "--zaad")) {
            const auto value = OptionValue(arguments, k, "--zaad");
            line.worksheet.seed = value ? WholeNumber(*value, 0, UINT32_MAX) : std::nullopt;
            if (!line.worksheet.seed)
                line.failure = "--zaad heeft een geheel getal van 0 tot 4294967295 nodig";
            line.worksheetOption = true;
        } else if (IsOption(argument, "--aantal")) {
            const auto value = OptionValue(arguments, k, "--aantal");
            const auto count = value ? WholeNumber(*value, 1, kMaxPlaces) : std::nullopt;
            if (count)
                line.worksheet.count = static_cast<int>(*count);
            else
                line.failure = "--aantal heeft een getal van 1 tot 200 nodig";
            line.worksheetOption = true;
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
        m_out << findings.size() << (findings.size() == 1 ? " probleem" : " problemen") << " gevonden in \""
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
        const PlaceImport import = ImportCsv(csv.bytes);
        if (!import.refusals.empty()) {
            for (const std::string& refusal : import.refusals)
                m_errors << "vendrimo-plaatsen: " << csvPath << ": " << refusal << "\n";
            m_errors << "vendrimo-plaatsen: niets geschreven; \"" << m_line.placeFile << "\" is onveranderd\n";
            return kExitProblems;
        }
        const std::string failure = ReplaceFile(
            m_line.placeFile, std::string_view(reinterpret_cast<const char*>(&import.table), sizeof import.table));
        if (!failure.empty())
            return Trouble(failure);
        m_out << "\"" << m_line.placeFile << "\" geschreven: " << import.inPlay << " plaatsen in spel, "
              << import.outOfPlay << " buiten spel\n";
        for (const std::string& capital : import.capitals)
            m_out << capital << "\n";
        // What import lets through but the game would stumble on, such as a name no key makes.
        for (const std::string& finding : CheckTable(import.table))
            m_out << "let op: " << finding << "\n";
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
    std::optional<PlaceTable> ReadTable()
    {
        const FileRead file = ReadWholeFile(m_line.placeFile);
        if (!file.failure.empty()) {
            Trouble(file.failure);
            return std::nullopt;
        }
        if (file.bytes.size() < sizeof(PlaceTable)) {
            Trouble("\"" + m_line.placeFile + "\" is " + std::to_string(file.bytes.size()) +
                    " bytes lang, korter dan de " + std::to_string(sizeof(PlaceTable)) + " van een plaatsenbestand");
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
                       command == "worksheet";
    if (line.failure.empty() && line.worksheetOption && command != "worksheet")
        return tool.Trouble("--grijs, --zaad en --aantal horen bij worksheet (zie vendrimo-plaatsen --help)");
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
    std::string usage = line.failure;
    if (usage.empty())
        usage = command.empty() ? "geef een opdracht: list, check, export, import of worksheet"
                : known         ? "verkeerd aantal argumenten voor \"" + command + "\""
                                : "onbekende opdracht \"" + command + "\"";
    return tool.Trouble(usage + " (zie vendrimo-plaatsen --help)");
}
