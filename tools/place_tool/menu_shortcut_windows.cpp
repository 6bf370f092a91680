// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Start-menu shortcut of a list, made with the Shell's IShellLinkW and saved by IPersistFile
// beside its place, then put there by the seam's rename: the game installed beside the tool,
// started in the list's folder, where it reads and writes its files.
#include "tools/place_tool/menu_shortcut.h"

#include "platform/files/system_calls.h"
#include "platform/files/system_errors.h"
#include "platform/files/wide_text.h"
#include "tools/place_tool/file_access.h"

#include <windows.h>
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

// The full name of `path`, with Windows' own separators, which a shortcut keeps as it is given.
std::wstring FullPath(const std::string& path)
{
    const std::wstring wide = WideText(path);
    wchar_t full[MAX_PATH * 4];
    // On success the length excludes the closing null; when the buffer is too small it is the size
    // needed. A zero or a length that does not fit therefore falls back to the path as it was
    // given.
    const DWORD length = ::GetFullPathNameW(wide.c_str(), DWORD(std::size(full)), full, nullptr);
    return length > 0 && length < std::size(full) ? std::wstring(full, length) : wide;
}

// `step` is the name of the call that failed, put into the message as it stands, so that a user's
// report shows how far the work got.
std::string ShellFailure(const char* step, HRESULT result)
{
    return std::string("de snelkoppeling kon niet worden gemaakt: ") + step + " gaf " + SystemErrorText(int(result));
}

// COM for this thread for as long as it lives (the tool has no other use for it).
class ComApartment {
public:
    ComApartment() : m_result(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ComApartment()
    {
        // Each successful CoInitializeEx needs one CoUninitialize, also when it returned S_FALSE
        // because COM was already running on this thread. After a failure there is nothing to
        // balance, and an extra call would close somebody else's apartment.
        if (SUCCEEDED(m_result))
            ::CoUninitialize();
    }
    // A copy would call CoUninitialize a second time for the same CoInitializeEx.
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    HRESULT Result() const { return m_result; }

private:
    HRESULT m_result;
};

// Saves the shortcut to `path`; why not, in Dutch, or empty.
std::string SaveShortcut(const std::wstring& path, const ShortcutPlaces& places, const std::string& name,
                         const std::string& listFolder)
{
    // Declared before any interface pointer is obtained, so that COM outlives them: both are
    // released by hand before the function returns and this destructor runs.
    const ComApartment apartment;
    if (FAILED(apartment.Result()))
        return ShellFailure("CoInitializeEx", apartment.Result());
    IShellLinkW* link = nullptr;
    HRESULT result = ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                        reinterpret_cast<void**>(&link));
    if (FAILED(result))
        return ShellFailure("CoCreateInstance", result);
    const std::wstring game = FullPath(places.gameProgram);
    const std::wstring description = WideText("Galgje op de kaart van Nederland, met de lijst " + name);
    // `step` and `result` move together through the calls below. Each call runs only if the one
    // before succeeded, so after a failure both keep the values of the call that failed: if
    // SetDescription fails, SetIconLocation and Save are skipped and the message names
    // SetDescription.
    const char* step = "SetPath";
    result = link->SetPath(game.c_str());
    if (SUCCEEDED(result))
        step = "SetWorkingDirectory", result = link->SetWorkingDirectory(FullPath(listFolder).c_str());
    if (SUCCEEDED(result))
        step = "SetDescription", result = link->SetDescription(description.c_str());
    // Index 0 is the first icon inside the game's own program, so no separate icon file is needed.
    if (SUCCEEDED(result))
        step = "SetIconLocation", result = link->SetIconLocation(game.c_str(), 0);
    IPersistFile* file = nullptr;
    // The same object seen through its file interface. This adds a reference of its own, which is
    // released below only when the query succeeded; the release of `link` after it is reached on
    // every path once the object exists.
    if (SUCCEEDED(result))
        step = "IPersistFile", result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    if (SUCCEEDED(result)) {
        step = "IPersistFile::Save", result = file->Save(path.c_str(), TRUE);
        file->Release();
    }
    link->Release();
    return SUCCEEDED(result) ? std::string() : ShellFailure(step, result);
}

} // namespace

ShortcutPlaces ShortcutPlacesOfTheSystem()
{
    ShortcutPlaces places;
    // Starts as null because CoTaskMemFree runs whether or not the folder was found, and freeing
    // null does nothing.
    wchar_t* programs = nullptr;
    if (::SHGetKnownFolderPath(FOLDERID_Programs, 0, nullptr, &programs) == S_OK)
        places.menuFolder = NarrowText(programs);
    ::CoTaskMemFree(programs);
    if (places.menuFolder.empty())
        places.failure = "de map van het menu Start is niet te vinden";
    wchar_t own[MAX_PATH * 4];
    const DWORD length = ::GetModuleFileNameW(nullptr, own, DWORD(std::size(own)));
    // A return value equal to the buffer's size means the path was cut off. Such a path is dropped
    // rather than used, since its folder could be the wrong one.
    const std::string tool = length > 0 && length < std::size(own) ? NarrowText(std::wstring(own, length)) : "";
    places.gameProgram = FolderOf(tool) + "\\vendrimo.exe";
    FileFacts facts;
    // The game is looked for only when the menu folder was found, so the first failure is the one
    // reported. It must be a regular file; a folder of that name does not count.
    if (places.failure.empty() && !(ActiveSystemCalls().StatPath(places.gameProgram.c_str(), &facts) && facts.regular))
        places.failure = "vendrimo.exe staat niet naast vendrimo-plaatsen.exe in \"" + FolderOf(tool) +
                         "\", en daar zoekt de snelkoppeling het spel";
    return places;
}

WrittenShortcut WriteMenuShortcut(const ShortcutPlaces& places, const std::string& name, const std::string& listFolder)
{
    // The list's name goes into the file name unchanged, unlike on Linux, so it must be one that
    // ListNameProblem accepts.
    WrittenShortcut written{places.menuFolder + "\\" + ShortcutTitle(name) + ".lnk", {}, false};
    written.failure = MakeFolders(places.menuFolder);
    if (!written.failure.empty())
        return written;
    // The new shortcut is made in the menu folder itself, so that the rename stays within one
    // folder. The process number keeps two runs of the tool from writing to the same temporary
    // file.
    const std::string saved = places.menuFolder + "\\." + ShortcutTitle(name) + ".nieuw-" + std::to_string(ProcessNumber()) + ".lnk";
    written.failure = SaveShortcut(WideText(saved), places, name, listFolder);
    const SystemCalls& calls = ActiveSystemCalls();
    // Save may have left part of a file behind, so it is removed; the existing entry has not been
    // touched yet.
    if (!written.failure.empty()) {
        calls.Remove(saved.c_str());
        return written;
    }
    // The Shell decides the bytes of a shortcut, so they are known only once it has been saved;
    // that is why the comparison comes after the writing here. If there is no old entry its read
    // fails, and the rename goes ahead.
    const FileRead made = ReadWholeFile(saved);
    const FileRead old = ReadWholeFile(written.path);
    if (made.failure.empty() && old.failure.empty() && made.bytes == old.bytes) {
        calls.Remove(saved.c_str());
        written.unchanged = true;
        return written;
    }
    if (!calls.Rename(saved.c_str(), written.path.c_str())) {
        // The error is read before Remove runs, because that call could replace it with its own.
        written.failure = "kan \"" + written.path + "\" niet schrijven: " + ErrorText(LastSystemError());
        calls.Remove(saved.c_str());
    }
    return written;
}

std::string ShortcutTitle(const std::string& name) { return "Vendrimo \u2013 " + name; }

std::string HowToPlayList(const std::string& name)
{
    // Quotes are added only for a name with a space, which a command line would otherwise split in
    // two: mijn lijst becomes "mijn lijst". A valid list name holds no double quote that could end
    // them early.
    return "zet hem in het menu Start met vendrimo-plaatsen snelkoppeling " +
           (name.find(' ') == std::string::npos ? name : "\"" + name + "\"");
}
