// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Open-or-create, Load, Save and Close of the place file over the record layer.
#include "place_store/place_file.h"

#include "platform/files/platform_error.h"

PlaceFile::PlaceFile(std::string fileName) : m_name(std::move(fileName)), m_file(sizeof(PlaceTable))
{
    m_file.Bind(m_name);
}

void PlaceFile::OpenOrCreate(PlaceTable& table)
{
    m_file.OpenExisting(OnFailure::Record);
    const auto failure = m_file.TakeStatus();
    if (!failure) {
        m_inUse.Take(m_name, FileLock::Shared);
        return;
    }
    // Only a file that is not there is made anew: one that exists but would not open (no
    // rights, a folder in its place) keeps its bytes, and the user is told why.
    if (failure->Code() != kFileNotFound)
        throw *failure;
    table.PlaceCount = 0;
    for (int place = 1; place <= kMaxPlaces; ++place) {
        PlaceNameOf(table, place).bytes[0] = 0;
        MarkerLeftOf(table, place) = 0;
        MarkerTopOf(table, place) = 0;
    }
    m_file.Create(IfExists::Fail);
    m_file.Write(&table);
    m_file.Close();
    m_inUse.Take(m_name, FileLock::Shared);
}

void PlaceFile::Load(PlaceTable& table)
{
    m_file.OpenExisting();
    try {
        m_file.Read(&table);
    } catch (const InOutError&) {
        KeepInRange(table); // a short read has already overwritten the start of the table
        throw;
    }
    KeepInRange(table);
}

void PlaceFile::Save(const PlaceTable& table)
{
    m_file.OpenExisting();
    m_file.Write(&table);
    // The record reaches the device before "KLAAR" reports nothing: a power cut after a save
    // that showed no error must not lose it. A close's failure is only recorded, so the flush
    // cannot wait for the next reopen.
    m_file.Flush();
}

void PlaceFile::Close() { m_file.Close(); }
