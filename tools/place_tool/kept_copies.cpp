// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Kept copies are told from other files, and ordered, by their names alone.
#include "tools/place_tool/kept_copies.h"

#include "platform/files/system_calls.h"
#include "platform/files/system_errors.h"
#include "tools/place_tool/file_access.h"

#include <algorithm>
#include <optional>

namespace {

// Names, recognises and orders the dated copies of a file. KeptCopiesOf lists the folder, keeps
// the names that StampOf can read and sorts them by stamp, oldest first. NextKeptName takes that
// list and the clock, and gives a name that sorts after the last entry. Writing and reading must
// therefore agree on the format: a name that StampOf refuses is not counted as a copy.
constexpr std::size_t kStampLength = 19; // 2026-05-04-14.15.02

std::string BaseName(const std::string& path)
{
    std::size_t start = path.size();
    while (start > 0 && !IsFolderSeparator(path[start - 1]))
        --start;
    return path.substr(start);
}

// NextKeptName writes the same ".vorige-" itself, so the two must change together. The trailing
// hyphen also keeps the undated copy of OldKeptName out of the list.
std::string Prefix(const std::string& path) { return BaseName(path) + ".vorige-"; }

// When a copy was kept and, within that second, which one it was (1 for the first).
struct Stamp {
    std::string time;
    int number = 1;
    // Compares time first, then number. The time is fixed in width and runs from year to second,
    // so text order is time order; the number is an int, so copy 10 comes after copy 9, which
    // plain name order would reverse.
    auto operator<=>(const Stamp&) const = default;
};

bool IsDigits(const std::string& text, std::size_t from, std::size_t count)
{
    return from + count <= text.size() && std::all_of(text.begin() + std::ptrdiff_t(from),
                                                      text.begin() + std::ptrdiff_t(from + count),
                                                      [](char c) { return c >= '0' && c <= '9'; });
}

// The stamp of a copy's name after its prefix, as NextKeptName writes it; none for other names.
std::optional<Stamp> StampOf(const std::string& rest)
{
    const std::string pattern = "dddd-dd-dd-dd.dd.dd";
    if (rest.size() < kStampLength)
        return std::nullopt;
    // Only the shape is checked, not whether month or hour exist, so the all-zero stamp from
    // TimeText is accepted as well.
    for (std::size_t k = 0; k < kStampLength; ++k)
        if (pattern[k] == 'd' ? !IsDigits(rest, k, 1) : rest[k] != pattern[k])
            return std::nullopt;
    Stamp stamp{rest.substr(0, kStampLength)};
    if (rest.size() == kStampLength)
        return stamp;
    // The name is longer than the stamp here, so the subtraction cannot wrap below zero.
    const std::size_t digits = rest.size() - kStampLength - 1;
    // At most six digits keeps std::stoi within the range of int. Refusing a leading zero leaves
    // one spelling per number.
    if (rest[kStampLength] != '-' || digits == 0 || digits > 6 || rest[kStampLength + 1] == '0' ||
        !IsDigits(rest, kStampLength + 1, digits))
        return std::nullopt;
    stamp.number = std::stoi(rest.substr(kStampLength + 1));
    // The first copy of a second carries no number, so "-1" is not a valid ending.
    return stamp.number >= 2 ? std::optional(stamp) : std::nullopt;
}

std::string TimeText(std::time_t now)
{
    // The tool runs on one thread, so localtime's shared result is not overwritten meanwhile.
    const std::tm* local = std::localtime(&now);
    char text[32] = {};
    // strftime returns the number of characters written, or 0 when they do not fit; anything but
    // 19 would give a name that StampOf cannot read.
    if (!local || std::strftime(text, sizeof text, "%Y-%m-%d-%H.%M.%S", local) != kStampLength)
        return "0000-00-00-00.00.00";
    return text;
}

} // namespace

KeptCopies KeptCopiesOf(const std::string& path)
{
    const std::string folder = FolderOf(path);
    std::vector<std::string> names;
    if (!ActiveSystemCalls().ListFolder(folder.c_str(), &names))
        return {{}, "kan de map \"" + folder + "\" niet lezen: " + ErrorText(LastSystemError())};
    const std::string prefix = Prefix(path);
    std::vector<std::pair<Stamp, std::string>> copies;
    for (const std::string& name : names)
        if (name.rfind(prefix, 0) == 0)
            if (const auto stamp = StampOf(name.substr(prefix.size())))
                copies.emplace_back(*stamp, name);
    std::sort(copies.begin(), copies.end());
    KeptCopies kept;
    for (const auto& [stamp, name] : copies)
        kept.paths.push_back(PathBeside(path, name));
    return kept;
}

std::string NextKeptName(const std::string& path, const std::vector<std::string>& kept, std::time_t now)
{
    Stamp next{TimeText(now)};
    if (!kept.empty()) {
        // The optional is dereferenced unchecked: `kept` must come from KeptCopiesOf for this same
        // path.
        const Stamp latest = *StampOf(BaseName(kept.back()).substr(Prefix(path).size()));
        // With a latest copy of 14.15.02, a call in that second or after the clock went back gives
        // 14.15.02-2, and the next one -3. From 14.15.03 on, the new time is used without a
        // number.
        if (next <= latest)
            next = {latest.time, latest.number + 1};
    }
    return path + ".vorige-" + next.time + (next.number > 1 ? "-" + std::to_string(next.number) : "");
}

std::string OldKeptName(const std::string& path) { return path + ".vorige"; }
