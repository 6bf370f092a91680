// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the places, picks and numbers them, draws the PDF and writes it whole or not at all.
#include "tools/place_tool/worksheet_command.h"

#include "tools/place_tool/counted.h"
#include "tools/place_tool/file_access.h"
#include "tools/place_tool/place_tool.h"
#include "tools/place_tool/worksheet_pdf.h"
#include "tools/place_tool/worksheet_places.h"

#include <ostream>
#include <random>

namespace {

// A seed short enough to type back in from the answers page.
std::uint32_t RandomSeed() { return std::random_device{}() % 999999 + 1; }

// Takes the seed that was really used, not the one in the options, so that a sheet made with a
// random seed can be repeated too.
std::string RemakeCommand(const WorksheetOptions& options, std::uint32_t seed)
{
    std::string command = "vendrimo-plaatsen";
    // The list goes before the subcommand, and in quotes when its path holds a space, so that a
    // shell keeps it as one argument.
    if (!options.list.empty())
        command += " --lijst " + (options.list.find(' ') == std::string::npos ? options.list : "\"" + options.list + "\"");
    command += " worksheet --zaad " + std::to_string(seed);
    // Left out when the user gave no count; the repeated command then again asks for every place
    // in the table.
    if (options.count)
        command += " --aantal " + std::to_string(*options.count);
    if (options.grey)
        command += " --grijs";
    return command;
}

} // namespace

// Nothing goes to `out` or `pdfPath` until the whole PDF is in memory, so a refusal on the way
// leaves an existing file as it was. Problems in the list itself give kExitProblems; a count too
// high, a failed drawing or a failed write gives kExitTrouble.
int WriteWorksheet(const PlaceTable& table, const std::string& placeFile, const WorksheetOptions& options,
                   const std::string& pdfPath, std::ostream& out, std::ostream& errors)
{
    // All problems are reported, not just the first, so the list can be mended in one go.
    const std::vector<std::string> problems = WorksheetProblems(table);
    if (!problems.empty()) {
        for (const std::string& problem : problems)
            errors << "vendrimo-plaatsen: " << placeFile << ": " << problem << "\n";
        errors << "vendrimo-plaatsen: geen werkblad gemaakt\n";
        return kExitProblems;
    }
    const int count = options.count.value_or(table.PlaceCount);
    // Only a count the user gave can be too high, as the default is the table's own number.
    if (count > table.PlaceCount) {
        errors << "vendrimo-plaatsen: --aantal " << count << " is meer dan de "
               << Counted(table.PlaceCount, "plaats", "plaatsen") << " in spel in \"" << placeFile << "\"\n";
        return kExitTrouble;
    }
    // Fixed once here, because the choice of places, the seed handed to the sheet and the command
    // to remake it must all agree.
    const std::uint32_t seed = options.seed.value_or(RandomSeed());
    const std::vector<AskedPlace> places = AskedPlaces(table, seed, count);
    const WorksheetDocument document = MakeWorksheet(
        places, {options.grey ? Palette::Grey : Palette::Game, std::to_string(seed), RemakeCommand(options, seed)});
    if (!document.failure.empty()) {
        errors << "vendrimo-plaatsen: " << document.failure << "\n";
        return kExitTrouble;
    }
    // No closing message here: it would end up in the same stream as the PDF's bytes and spoil
    // them.
    if (pdfPath.empty() || pdfPath == "-") {
        out << document.pdf;
        return kExitFine;
    }
    // An empty result means the file was written; only then does the message below report it.
    const std::string failure = ReplaceFile(pdfPath, document.pdf);
    if (!failure.empty()) {
        errors << "vendrimo-plaatsen: " << failure << "\n";
        return kExitTrouble;
    }
    out << "\"" << pdfPath << "\" geschreven: " << Counted(count, "plaats", "plaatsen") << " op "
        << Counted(document.pages, "blad", "bladen") << ", zaad " << seed << "\n";
    return kExitFine;
}
