// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The place file's byte layout and its open-or-create, Load and Save on real files.
#include "place_store/place_file.h"

#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Reads four bytes, lowest first; the caller keeps offset + 3 inside the vector. The top byte is
// widened to unsigned before its shift, since a value of 0x80 or more moved up by 24 does not fit
// an int. FE FF FF FF thus becomes 0xFFFFFFFE, which the cast turns into -2.
std::int32_t Int32At(const std::vector<unsigned char>& bytes, std::size_t offset)
{
    return static_cast<std::int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                     static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

// Takes raw characters and knows nothing of length bytes: callers start one past the slot's first
// byte and keep the range inside the vector.
std::string Chars(const std::vector<unsigned char>& bytes, std::size_t offset, std::size_t count)
{
    return std::string(bytes.begin() + offset, bytes.begin() + offset + count);
}

PlaceTable EmptyTable()
{
    PlaceTable table;
    std::memset(&table, 0, sizeof table);
    return table;
}

} // namespace

TEST(PlaceFile, MissingFileIsCreatedAsTheEmptyTable)
{
    TempFolder folder;
    PlaceTable table = EmptyTable();
    // The table is made dirty in its count, a name and both marker arrays, so that the zeroes in
    // the file prove OpenOrCreate cleared it before writing.
    table.PlaceCount = 7;
    PlaceNameOf(table, 9).bytes[0] = 5;
    MarkerLeftOf(table, 9) = 900;
    MarkerTopOf(table, 200) = 700;
    PlaceFile file(folder.Path("plaatsen.dat"));
    file.OpenOrCreate(table);
    // 200 names of 16 bytes, two arrays of 200 four-byte markers and a four-byte count: 3200 + 800
    // + 800 + 4 = 4804.
    EXPECT_EQ(folder.Read("plaatsen.dat"), std::vector<unsigned char>(4804, 0));
    EXPECT_EQ(table.PlaceCount, 0);
    EXPECT_FALSE(file.IsOpen());
}

TEST(PlaceFile, RecordLayoutIsLittleEndianAtTheFixedOffsets)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", std::vector<unsigned char>(4804, 0));
    PlaceTable table = EmptyTable();
    PlaceFile file(folder.Path("plaatsen.dat"));
    file.OpenOrCreate(table);
    // Places 1 and 200 are the ends of each array, so a wrong start or stride shows. The last name
    // starts at 16 * 199 = 3184, the last left marker at 3200 + 796 = 3996 and the last top marker
    // at 4796, just before the count at 4800.
    StoreName(PlaceNameOf(table, 1), "ASSEN");
    StoreName(PlaceNameOf(table, 200), "ZWOLLE");
    MarkerLeftOf(table, 1) = 523;
    MarkerTopOf(table, 1) = -2;
    // Four different bytes make the byte order visible: the lowest, 0x04, has to come first in the
    // file.
    MarkerLeftOf(table, 200) = 0x01020304;
    MarkerTopOf(table, 200) = 704;
    table.PlaceCount = 2;
    file.Save(table);

    const auto bytes = folder.Read("plaatsen.dat");
    ASSERT_EQ(bytes.size(), 4804u);
    EXPECT_EQ(bytes[0], 5);
    EXPECT_EQ(Chars(bytes, 1, 5), "ASSEN");
    EXPECT_EQ(bytes[16 * 199], 6);
    EXPECT_EQ(Chars(bytes, 16 * 199 + 1, 6), "ZWOLLE");
    EXPECT_EQ(Int32At(bytes, 3200), 523);
    EXPECT_EQ(Int32At(bytes, 4000), -2);
    EXPECT_EQ(bytes[3200 + 4 * 199], 0x04);
    EXPECT_EQ(Int32At(bytes, 3200 + 4 * 199), 0x01020304);
    EXPECT_EQ(Int32At(bytes, 4000 + 4 * 199), 704);
    EXPECT_EQ(Int32At(bytes, 4800), 2);

    PlaceTable loaded = EmptyTable();
    file.Load(loaded);
    // Comparing the whole table also covers the 198 places that were never set.
    EXPECT_EQ(std::memcmp(&loaded, &table, sizeof table), 0);
}

TEST(PlaceFile, NamesKeepFifteenCharactersAndTheOldBytesBehindAShorterOne)
{
    TempFolder folder;
    PlaceTable table = EmptyTable();
    PlaceFile file(folder.Path("plaatsen.dat"));
    file.OpenOrCreate(table);
    StoreName(PlaceNameOf(table, 2), "NIEUWEGEIN");
    // The shorter name replaces the length byte and four characters. Of NIEUWEGEIN, the last six,
    // WEGEIN, stay behind it in the slot and go to disk with it.
    StoreName(PlaceNameOf(table, 2), "EPE\xCB"); // shorter, with a Windows-1252 capital
    // Stored after place 2 on purpose: slot 1 ends right before slot 2, so a 16th character would
    // land on that slot's length byte, at offset 16, and turn its 4 into a Q.
    StoreName(PlaceNameOf(table, 1), "ABCDEFGHIJKLMNOQ"); // 16 characters
    file.Save(table);
    PlaceTable loaded = EmptyTable();
    file.Load(loaded);

    const auto bytes = folder.Read("plaatsen.dat");
    EXPECT_EQ(bytes[0], 15);
    EXPECT_EQ(Chars(bytes, 1, 15), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(bytes[16], 4) << "the 16th character reached the file";
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 'Q'), 0);
    EXPECT_EQ(Chars(bytes, 17, 10), "EPE\xCBWEGEIN");
    EXPECT_EQ(PlaceNameText(loaded, 1), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(PlaceNameText(loaded, 2), "EPE\xCB");
}

TEST(PlaceFile, ExistingEmptyFileIsLeftAloneAndEveryLoadFailsShort)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", {});
    PlaceTable table = EmptyTable();
    PlaceFile file(folder.Path("plaatsen.dat"));
    // An existing file is accepted whatever its size, so the missing record comes to light at Load
    // and not here.
    file.OpenOrCreate(table);
    EXPECT_TRUE(folder.Read("plaatsen.dat").empty());
    try {
        file.Load(table);
        FAIL();
    } catch (const InOutError& error) {
        EXPECT_EQ(error.Code(), 100);
        EXPECT_EQ(error.Text(), "Read beyond end of file");
    }
}

TEST(PlaceFile, ShortFileOverwritesOnlyTheStartOfTheTable)
{
    TempFolder folder;
    // Twenty bytes hold an empty slot 1 and the first four bytes of slot 2: the length 3 and EDE.
    std::vector<unsigned char> bytes(20, 0);
    bytes[16] = 3;
    bytes[17] = 'E', bytes[18] = 'D', bytes[19] = 'E';
    folder.Write("plaatsen.dat", bytes);
    PlaceTable table = EmptyTable();
    StoreName(PlaceNameOf(table, 3), "ZEIST");
    table.PlaceCount = 3;
    PlaceFile file(folder.Path("plaatsen.dat"));
    // Load raises its error but does not undo what it has read: place 2 has changed by then, while
    // place 3, from byte 32 on, lies past the end of the file.
    EXPECT_THROW(file.Load(table), InOutError);
    EXPECT_EQ(PlaceNameText(table, 2), "EDE");
    EXPECT_EQ(PlaceNameText(table, 3), "ZEIST");
    EXPECT_EQ(table.PlaceCount, 3);
}

TEST(PlaceFile, LongerFileLoadsItsFirstRecordAndSaveKeepsTheTail)
{
    TempFolder folder;
    std::vector<unsigned char> bytes(4804 + 10, 0xEE);
    // The filler would make a negative count, so a valid one is put in its place.
    bytes[4800] = 1, bytes[4801] = bytes[4802] = bytes[4803] = 0;
    bytes[0] = 3;
    folder.Write("plaatsen.dat", bytes);
    PlaceTable table = EmptyTable();
    PlaceFile file(folder.Path("plaatsen.dat"));
    file.Load(table);
    EXPECT_EQ(table.PlaceCount, 1);
    // Save writes over the record at the start of the file and does not cut the file to the
    // record's length.
    file.Save(table);
    const auto after = folder.Read("plaatsen.dat");
    ASSERT_EQ(after.size(), bytes.size());
    EXPECT_EQ(std::vector<unsigned char>(after.begin() + 4804, after.end()), std::vector<unsigned char>(10, 0xEE));
}

TEST(PlaceFile, DamagedFieldsAreKeptInRangeInMemoryButNotOnDisk)
{
    // Counts are brought into 0 to 200: -1 becomes 0 and 201 becomes 200, while both limits pass
    // unchanged. The smallest value is written as a subtraction because 2147483648 does not fit an
    // int.
    struct Case {
        std::int32_t count;
        std::int32_t expected;
    } cases[] = {{-1, 0}, {-2147483647 - 1, 0}, {201, 200}, {2147483647, 200}, {200, 200}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "PlaceCount " << c.count);
        TempFolder folder;
        std::vector<unsigned char> bytes(4804, 0);
        std::memcpy(bytes.data() + 4800, &c.count, 4);
        bytes[0] = 200; // a length byte far beyond the 15 characters of a slot
        std::memset(bytes.data() + 1, 'A', 15);
        folder.Write("plaatsen.dat", bytes);
        PlaceTable table = EmptyTable();
        PlaceFile file(folder.Path("plaatsen.dat"));
        file.Load(table);
        EXPECT_EQ(table.PlaceCount, c.expected);
        EXPECT_EQ(PlaceNameText(table, 1), std::string(15, 'A'));
        // The length byte itself is corrected in the table, from 200 to 15, so later readers of
        // the slot stay within its characters.
        EXPECT_EQ(PlaceNameOf(table, 1).bytes[0], 15);
        EXPECT_EQ(folder.Read("plaatsen.dat"), bytes) << "loading changed the file";
    }
}

TEST(PlaceFile, SaveNeverCreatesTheFile)
{
    TempFolder folder;
    PlaceTable table = EmptyTable();
    PlaceFile file(folder.Path("plaatsen.dat"));
    try {
        // Creation is left to OpenOrCreate; without an earlier call to it, Save finds nothing to
        // open.
        file.Save(table);
        FAIL();
    } catch (const InOutError& error) {
        EXPECT_EQ(error.Text(), "File not found");
    }
    EXPECT_FALSE(folder.Exists("plaatsen.dat"));
}
