// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Options are taken in any order and place, with their value in the next argument or after "=".
#include "tools/place_tool/command_line.h"

#include "place_store/place_table.h"
#include "tools/place_tool/provinces.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>

namespace {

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
    // Comparing stop with end refuses trailing text such as "12x", and error catches numbers too
    // large for 32 bits, such as 4294967296.
    if (text.empty() || text[0] == '-' || error != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

// An option's value: the next argument, or what follows "=" in the same one.
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments, std::size_t& k, const std::string& name)
{
    const std::string& argument = arguments[k];
    // Advancing k moves the caller's loop index too, so the value is not read again as an option
    // or a word. The next argument is taken as it stands, even when it begins with a dash.
    if (argument == name)
        return k + 1 < arguments.size() ? std::optional(arguments[++k]) : std::nullopt;
    // Relies on IsOption having matched, so an "=" follows the name: "--aantal=30" gives "30", and
    // "--aantal=" gives an empty string rather than no value.
    return argument.substr(name.size() + 1);
}

bool IsOption(const std::string& argument, const std::string& name)
{
    // Searching back from position 0 tests the prefix only. "--aantalx" does not match and ends up
    // as an unknown option.
    return argument == name || argument.rfind(name + "=", 0) == 0;
}

} // namespace

// Parsing does not stop at a mistake: a later one overwrites failure, and the other fields may be
// partly filled. Callers need to look at failure before using the rest.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (IsOption(argument, "--bestand")) {
            const auto value = OptionValue(arguments, k, "--bestand");
            if (value && !value->empty())
                line.placeFile = *value;
            else
                line.failure = "--bestand heeft een pad nodig";
        } else if (IsOption(argument, "--lijst")) {
            line.list = OptionValue(arguments, k, "--lijst");
            if (!line.list)
                line.failure = "--lijst heeft de naam van een lijst nodig";
        } else if (argument == "--grijs") {
            // Takes no value, so it is compared whole; "--grijs=1" falls through to the unknown
            // options.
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
            // The subcommand may come after its options, so it is not known yet whether the count
            // is for a worksheet or a list; both get it.
            if (count)
                line.worksheet.count = line.request.count = static_cast<int>(*count);
            else
                line.failure = "--aantal heeft een getal van 1 tot 200 nodig";
            line.options.push_back("--aantal");
        } else if (IsOption(argument, "--provincie")) {
            // A missing value and an unknown province get different messages. Provinces add up
            // over repeated options, keep the order given, and a duplicate is dropped without a
            // message.
            const auto value = OptionValue(arguments, k, "--provincie");
            const auto province = value ? ProvinceNamed(*value) : std::nullopt;
            if (!value)
                line.failure = "--provincie heeft een provincie nodig";
            else if (!province)
                line.failure = "onbekende provincie \"" + *value + "\"; de provincies zijn " + ProvinceNames();
            else if (std::find(line.request.provinces.begin(), line.request.provinces.end(), *province) ==
                     line.request.provinces.end())
                line.request.provinces.push_back(*province);
            line.options.push_back("--provincie");
        } else if (IsOption(argument, "--minimaal")) {
            const auto value = OptionValue(arguments, k, "--minimaal");
            // The upper bound keeps the number within what the signed field can hold.
            const auto minimum = value ? WholeNumber(*value, 0, INT32_MAX) : std::nullopt;
            if (minimum)
                line.request.minimum = static_cast<std::int32_t>(*minimum);
            else
                line.failure = "--minimaal heeft een aantal inwoners nodig, een geheel getal vanaf 0";
            line.options.push_back("--minimaal");
        } else if (IsOption(argument, "--ook")) {
            const auto value = OptionValue(arguments, k, "--ook");
            // A name of only spaces or tabs counts as missing. Each further --ook adds a name,
            // whereas a repeated --aantal or --minimaal replaces the earlier number.
            if (value && value->find_first_not_of(" \t") != std::string::npos)
                line.request.extra.push_back(*value);
            else
                line.failure = "--ook heeft de naam van een plaats nodig";
            line.options.push_back("--ook");
        } else if (argument.size() > 1 && argument[0] == '-') {
            line.failure = "onbekende optie \"" + argument + "\"";
        } else {
            line.words.push_back(argument);
        }
    }
    // Checked after the loop because the two options can come in either order, and only without an
    // earlier failure, so that message is kept.
    if (line.failure.empty() && !line.placeFile.empty() && line.list)
        line.failure = "--bestand en --lijst gaan niet samen: een lijst met een naam ligt in de map van de speler";
    return line;
}

// Throws std::out_of_range for a name outside the table. Each name ParseCommandLine puts in
// options has an entry, so a new option recorded there needs one too; --bestand and --lijst are
// not recorded and have none.
const std::vector<std::string>& CommandsOfOption(const std::string& option) { return kOptionCommands.at(option); }
