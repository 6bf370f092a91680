// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Lists are found by listing lijsten/ and reading each one's place file.
#include "tools/place_tool/named_lists.h"

#include "place_store/place_file.h"
#include "place_store/place_rules.h"
#include "platform/files/system_calls.h"
#include "platform/files/system_errors.h"
#include "tools/place_tool/code_page.h"
#include "tools/place_tool/counted.h"
#include "tools/place_tool/file_access.h"
#include "tools/place_tool/list_names.h"

#include <algorithm>
#include <vector>

namespace {

// What a list's line says after its name.
std::string ListState(const std::string& placeFile)
{
    FileFacts facts;
    // Only a file that is not there gets this short answer. After any other failure of StatPath
    // the read below is still tried, and its message says what is wrong.
    if (!ActiveSystemCalls().StatPath(placeFile.c_str(), &facts) &&
        KindOfSystemError(LastSystemError()) == SystemErrorKind::NotFound)
        return "geen plaatsenbestand";
    const FileRead file = ReadWholeFile(placeFile);
    if (!file.failure.empty())
        return file.failure;
    // The length is checked before the bytes are turned into a table, so a cut-off file is
    // reported as damaged instead of with a count. A file that is too long passes here.
    if (file.bytes.size() < sizeof(PlaceTable))
        return "beschadigd: " + Counted(std::int64_t(file.bytes.size()), "byte", "bytes") + ", korter dan de " +
               std::to_string(sizeof(PlaceTable)) + " van een plaatsenbestand";
    // The number comes from the table's PlaceCount; rows are not counted, so filled rows beyond it
    // do not show.
    return Counted(TableFromFileBytes(file.bytes).PlaceCount, "plaats", "plaatsen");
}

std::size_t CharacterCount(const std::string& text)
{
    // Columns are lined up by characters, since "é" takes two bytes but one position. Text that
    // does not decode counts by its bytes; names that passed ListNameProblem always decode.
    const auto characters = DecodeUtf8(text);
    return characters ? characters->size() : text.size();
}

} // namespace

std::string ListsFolder(const std::string& playerFolder) { return playerFolder + kFolderSeparator + kListsFolderName; }

std::string ListFolder(const std::string& playerFolder, const std::string& name)
{
    return ListsFolder(playerFolder) + kFolderSeparator + name;
}

ListsOverview OverviewOfLists(const std::string& playerFolder)
{
    const std::string folder = ListsFolder(playerFolder);
    const std::string makeOne = "maak er een met \"vendrimo-plaatsen --lijst NAAM make\" of \"vendrimo-plaatsen "
                                "--lijst NAAM import BESTAND\"\n";
    std::vector<std::string> names;
    if (!ActiveSystemCalls().ListFolder(folder.c_str(), &names)) {
        const SystemErrorKind kind = KindOfSystemError(LastSystemError());
        // A missing folder is the normal state before the first list is made, so it gives a text
        // with a hint and leaves `failure` empty. Other errors do count as failures.
        if (kind == SystemErrorKind::NotFound || kind == SystemErrorKind::NoSuchFolder)
            return {"nog geen lijsten in \"" + folder + "\"; " + makeOne, {}};
        return {{}, "kan de map \"" + folder + "\" niet lezen: " + ErrorText(LastSystemError())};
    }
    // Keeps only real folders with a valid list name, which drops loose files and hidden folders.
    // The order of the tests matters: `facts` is read only after StatPath has filled it.
    std::erase_if(names, [&](const std::string& name) {
        FileFacts facts;
        const std::string path = ListFolder(playerFolder, name);
        return !ListNameProblem(name).empty() || !ActiveSystemCalls().StatPath(path.c_str(), &facts) || !facts.folder;
    });
    // The folder may exist and still hold no list; that reads the same as no folder at all.
    if (names.empty())
        return {"nog geen lijsten in \"" + folder + "\"; " + makeOne, {}};
    // This is byte order, so capitals come before small letters: "Zee" stands above "aap".
    std::sort(names.begin(), names.end());
    // The longest name sets the column. With "Friesland" (9) and "Zee" (3), "Zee" gets 9 - 3 + 2 =
    // 8 spaces and "Friesland" gets 2. As no name is longer than `width`, the subtraction cannot
    // go below zero.
    std::size_t width = 0;
    for (const std::string& name : names)
        width = std::max(width, CharacterCount(name));
    std::string text = Counted(std::int64_t(names.size()), "lijst", "lijsten") + " in \"" + folder + "\":\n";
    // A list that cannot be read does not stop the overview: ListState puts the reason on that
    // list's own line.
    for (const std::string& name : names)
        text += "  " + name + std::string(width - CharacterCount(name) + 2, ' ') +
                ListState(ListFolder(playerFolder, name) + kFolderSeparator + kPlaceFileName) + "\n";
    return {text, {}};
}
