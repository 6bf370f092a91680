// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Temp folders for tests: a new folder of a random name, removed recursively.
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

// Makes a randomly named folder under the system's temp directory, passes raw bytes in and out of
// files by name, and deletes the whole tree on destruction. A second class switches the process's
// current folder for a scope. When both are used, the switch has to end first, so that the process
// no longer stands in the folder being removed.
TempFolder::TempFolder()
{
    // create_directory is false where a folder of the name is there already: another one's.
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
        const std::filesystem::path path = base / ("vendrimo-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(path))
            m_path = path.generic_string();
    }
    if (m_path.empty())
        throw std::runtime_error("no temporary folder could be made");
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Owner rights are added back first, so a test that took them from the folder can still be
    // cleaned up. Failures go into the error code, as a throw from a destructor would end the
    // program.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::Write(const std::string& name, const std::vector<unsigned char>& bytes) const
{
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<unsigned char> TempFolder::Read(const std::string& name) const
{
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempFolder::Exists(const std::string& name) const
{
    std::error_code ignored;
    // The link itself is looked at, not its target, so a dangling link counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(Path(name), ignored));
}

std::vector<std::string> TempFolder::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

ScopedCurrentFolder::ScopedCurrentFolder(const std::string& path) : m_previous(std::filesystem::current_path().string())
{
    std::filesystem::current_path(path);
}

ScopedCurrentFolder::~ScopedCurrentFolder() { std::filesystem::current_path(m_previous); }
