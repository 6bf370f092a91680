// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop entry of a list, beside the user's other entries in the XDG data folder, written
// whole through the seam like every file the tool writes.
#include "tools/place_tool/menu_shortcut.h"

#include "tools/place_tool/file_access.h"
#include "tools/place_tool/player_folder.h"

#include <cstdio>

namespace {

// The entry's file name: the list's name with each byte but a letter or digit as _XX, which
// desktop files' names allow and which tells every list from the others.
std::string EntryFileName(const std::string& name)
{
    std::string file = "nl.vendrimo.Vendrimo.lijst-";
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        char hex[4];
        std::snprintf(hex, sizeof hex, "_%02X", static_cast<unsigned char>(c));
        file += plain ? std::string(1, c) : std::string(hex);
    }
    return file + ".desktop";
}

// The list's name as one argument of Exec: quoted, with the characters the quoting rules name
// escaped (a list's name holds no " or \), then with the desktop entry's own escapes of a
// backslash and of a percent sign, which would otherwise start a field code.
std::string ExecArgument(const std::string& name)
{
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string escaped;
    for (const char c : quoted)
        escaped += c == '\\' ? "\\\\" : c == '%' ? "%%" : std::string(1, c);
    return escaped;
}

// A word for a shell: as it is where it needs no quotes, otherwise in single quotes.
std::string ShellWord(const std::string& word)
{
    if (word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-+,=@") ==
        std::string::npos)
        return word;
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string EntryText(const std::string& name)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" + ShortcutTitle(name) + "\n"
           "GenericName=Plaatsnamen raden\n"
           "Comment=Galgje op de kaart van Nederland, met de plaatsen van de lijst " + name + "\n"
           "Exec=vendrimo-start " + ExecArgument(name) + "\n"
           "TryExec=vendrimo-start\n"
           "Icon=nl.vendrimo.Vendrimo\n"
           "Terminal=false\n"
           "Categories=Education;Game;Geography;\n"
           "StartupWMClass=vendrimo\n";
}

} // namespace

ShortcutPlaces ShortcutPlacesOfTheSystem()
{
    // The player's folder lies in the data folder, where the menu's entries lie too.
    const FoundFolder player = PlayerFolder();
    if (!player.failure.empty())
        return {{}, {}, player.failure};
    return {FolderOf(player.path) + "/applications", {}, {}};
}

WrittenShortcut WriteMenuShortcut(const ShortcutPlaces& places, const std::string& name, const std::string&)
{
    WrittenShortcut written{places.menuFolder + "/" + EntryFileName(name), {}, false};
    const std::string text = EntryText(name);
    if (const FileRead old = ReadWholeFile(written.path); old.failure.empty() && old.bytes == text) {
        written.unchanged = true;
        return written;
    }
    written.failure = MakeFolders(places.menuFolder);
    if (written.failure.empty())
        written.failure = ReplaceFile(written.path, text);
    return written;
}

std::string ShortcutTitle(const std::string& name) { return "Vendrimo \u2013 " + name; }

std::string HowToPlayList(const std::string& name)
{
    return "speel hem met \"vendrimo-start " + ShellWord(name) + "\", of zet hem in het menu met \"vendrimo-plaatsen "
           "snelkoppeling " + ShellWord(name) + "\"";
}
