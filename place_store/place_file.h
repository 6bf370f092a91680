// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The handle on "plaatsen.dat" and its four operations: open-or-create, Load, Save, Close.
#pragma once

#include "place_store/in_use_mark.h"
#include "place_store/place_table.h"
#include "platform/files/record_file.h"

#include <string>

// The file is kPlaceFileName (facts/place_file.h), in the current folder.
class PlaceFile {
public:
    // Binds the handle to `fileName`, resolved against the current folder when it has no path.
    explicit PlaceFile(std::string fileName = kPlaceFileName);

    // At window creation: opens the existing file, or creates it holding the empty table when
    // there is none. A file that exists but cannot be opened is reported and left untouched.
    // Once the file is there, it is marked as in use (shared) for as long as this object lives,
    // so that the place tool does not replace it under a running game; a mark that cannot be
    // taken changes nothing else.
    void OpenOrCreate(PlaceTable& table);

    // Reopens the file and reads the one record straight into `table`; raises on failure.
    void Load(PlaceTable& table);

    // Reopens the existing file (never creates it), writes `table` as record 0 and flushes it to
    // the device; a failed flush raises like a failed write.
    void Save(const PlaceTable& table);

    // Closes the file; closing a file that is not open raises code 103.
    void Close();

    bool IsOpen() const { return m_file.IsOpen(); }

    // True while the file is marked as in use by this program.
    bool MarkedInUse() const { return m_inUse.Held(); }

private:
    std::string m_name;
    RecordFile m_file;
    InUseMark m_inUse;
};
