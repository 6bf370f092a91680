// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Parses the command line, reads the place file and runs one subcommand on it.
#include "tools/place_tool/place_tool.h"

#include "place_store/place_file.h"
#include "tools/place_tool/file_access.h"
#include "tools/place_tool/place_check.h"
#include "tools/place_tool/place_import.h"
#include "tools/place_tool/place_listing.h"
#include "tools/place_tool/place_rules.h"

#include <optional>
#include <ostream>

namespace {

constexpr const char* kHelp =
    "Gebruik: vendrimo-plaatsen [--bestand PAD] OPDRACHT [CSV]\n"
    "\n"
    "Bekijkt, controleert, exporteert en importeert het plaatsenbestand van Vendrimo.\n"
    "\n"
    "Opdrachten:\n"
    "  list          toont elke plaats: nummer, naam, links, boven, in spel of buiten spel\n"
    "  check         zoekt namen die niet te raden zijn, dubbele namen, lege regels,\n"
    "                markeringen buiten de kaart of over elkaar en een verkeerde PlaceCount\n"
    "  export [CSV]  schrijft de plaatsen als CSV in UTF-8 naar CSV, anders naar het scherm;\n"
    "                kolommen nummer,naam,links,boven,in_spel\n"
    "  import CSV    vervangt het plaatsenbestand door de plaatsen uit CSV, op naam gesorteerd;\n"
    "                is er een regel fout, dan wordt er niets geschreven\n"
    "\n"
    "Opties:\n"
    "  --bestand PAD  het plaatsenbestand (standaard: plaatsen.dat in de huidige map)\n"
    "  --help         toont deze hulp\n"
    "\n"
    "Afsluitcode: 0 in orde, 1 problemen gevonden of regels geweigerd,\n"
    "2 verkeerd gebruik of een bestand dat niet te lezen of te schrijven is.\n";

struct CommandLine {
    bool help = false;
    std::string placeFile = kPlaceFileName;
    std::vector<std::string> words; // the subcommand and its argument
    std::string failure;
};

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
        // What import lets through but the game would stumble on, such as a name no key makes.
        for (const std::string& finding : CheckTable(import.table))
            m_out << "let op: " << finding << "\n";
        return kExitFine;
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

int RunPlaceTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors)
{
    const CommandLine line = Parse(arguments);
    Tool tool(line, out, errors);
    if (line.help) {
        out << kHelp;
        return kExitFine;
    }
    const std::size_t count = line.words.size();
    const std::string command = count > 0 ? line.words[0] : "";
    const bool known = command == "list" || command == "check" || command == "export" || command == "import";
    if (command == "list" && count == 1 && line.failure.empty())
        return tool.List();
    if (command == "check" && count == 1 && line.failure.empty())
        return tool.Check();
    if (command == "export" && count <= 2 && line.failure.empty())
        return tool.Export(count == 2 ? line.words[1] : "");
    if (command == "import" && count == 2 && line.failure.empty())
        return tool.Import(line.words[1]);
    std::string usage = line.failure;
    if (usage.empty())
        usage = command.empty() ? "geef een opdracht: list, check, export of import"
                : known         ? "verkeerd aantal argumenten voor \"" + command + "\""
                                : "onbekende opdracht \"" + command + "\"";
    return tool.Trouble(usage + " (zie vendrimo-plaatsen --help)");
}
