// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting the places in play by the byte order of their names.
#include "place_store/place_ordering.h"

#include "tests/support/place_fixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Place = FixturePlace;

// Reads slots 1 to `count`, whatever PlaceCount says, so that a test can also look at places
// behind the ones in play.
std::vector<Place> PlacesOf(const PlaceTable& table, int count)
{
    std::vector<Place> places;
    for (int k = 1; k <= count; ++k)
        places.push_back({PlaceNameText(table, k), MarkerLeftOf(table, k), MarkerTopOf(table, k)});
    return places;
}

std::vector<std::string> NamesOf(const std::vector<Place>& places)
{
    std::vector<std::string> names;
    for (const Place& place : places)
        names.push_back(place.name);
    return names;
}

// `name` becomes the end of the generated test's name, so it has to be unique and made of letters
// and digits.
struct SortCase {
    const char* name;
    std::vector<std::string> input;
    std::vector<std::string> sorted;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// SortCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SortCase& c, std::ostream* out) { *out << c.name; }

class SortPlacesOrder : public testing::TestWithParam<SortCase> {};

} // namespace

TEST(SortPlaces, CoordinatesMoveWithTheirNames)
{
    PlaceTable table = TableOf({{"ZWOLLE", 500, 100}, {"ASSEN", 600, 200}, {"DEN HAAG", 700, 300}});
    // The bounds are place numbers, counted from 1, and the last one is included.
    SortPlaces(table.PlaceName, table.MarkerLeft, table.MarkerTop, 1, table.PlaceCount);
    const auto places = PlacesOf(table, 3);
    EXPECT_EQ(NamesOf(places), (std::vector<std::string>{"ASSEN", "DEN HAAG", "ZWOLLE"}));
    // The left markers went in as 500, 600, 700; names sorted without their coordinates would
    // leave that order in place.
    EXPECT_EQ(places[0].left, 600);
    EXPECT_EQ(places[0].top, 200);
    EXPECT_EQ(places[1].left, 700);
    EXPECT_EQ(places[1].top, 300);
    EXPECT_EQ(places[2].left, 500);
    EXPECT_EQ(places[2].top, 100);
}

TEST_P(SortPlacesOrder, PutsNamesInByteOrder)
{
    std::vector<Place> input;
    for (std::size_t k = 0; k < GetParam().input.size(); ++k)
        input.push_back({GetParam().input[k], static_cast<std::int32_t>(k), 0});
    PlaceTable table = TableOf(input);
    SortPlaces(table.PlaceName, table.MarkerLeft, table.MarkerTop, 1, table.PlaceCount);
    EXPECT_EQ(NamesOf(PlacesOf(table, table.PlaceCount)), GetParam().sorted);
}

// Names compare as unsigned bytes: 0xC9 is 201 and comes after Z (90), whereas as a signed char it
// would be -55 and come first. "\xC9" "DE" is split in two because D and E are hexadecimal digits
// and would otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(Cases, SortPlacesOrder,
    testing::Values(
        SortCase{"PrefixFirst", {"EDEN", "EDE"}, {"EDE", "EDEN"}},
        SortCase{"FirstDifferenceDecides", {"DEN HAAG", "DEN BOSCH"}, {"DEN BOSCH", "DEN HAAG"}},
        SortCase{"SpaceBeforeLetters", {"ASSEN", " ZEIST", "BREDA"}, {" ZEIST", "ASSEN", "BREDA"}},
        SortCase{"HighBytesAfterLetters", {"\xC9" "DE", "ZWOLLE", "EDE"}, {"EDE", "ZWOLLE", "\xC9" "DE"}},
        SortCase{"EmptyNameFirst", {"BREDA", "", "ASSEN"}, {"", "ASSEN", "BREDA"}},
        SortCase{"OnePlace", {"ZWOLLE"}, {"ZWOLLE"}},
        SortCase{"Duplicates", {"EDE", "ASSEN", "EDE", "ASSEN", "EDE"}, {"ASSEN", "ASSEN", "EDE", "EDE", "EDE"}},
        SortCase{"Reversed", {"F", "E", "D", "C", "B", "A"}, {"A", "B", "C", "D", "E", "F"}}),
    [](const testing::TestParamInfo<SortCase>& info) { return info.param.name; });

TEST(SortPlaces, StaleBytesBehindANameStayInTheirSlot)
{
    PlaceTable table = TableOf({{"ZUTPHEN", 1, 1}, {"ASSEN", 2, 2}});
    StoreName(table.PlaceName[0], "ZEIST"); // slot 1 now reads ZEIST, with "EN" behind it
    SortPlaces(table.PlaceName, table.MarkerLeft, table.MarkerTop, 1, 2);
    EXPECT_EQ(PlaceNameText(table, 1), "ASSEN");
    // The seven bytes after the length byte show that the sort moves a name's own characters, not
    // the whole slot: ASSEN arrives in slot 1 and the EN left from ZUTPHEN is still behind it. A
    // copy of all 16 bytes would have taken EN along to slot 2.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(table.PlaceName[0].bytes + 1), 7), std::string("ASSENEN"));
    EXPECT_EQ(PlaceNameText(table, 2), "ZEIST");
}

TEST(SortPlaces, LeavesPlacesOutsideTheRangeAndAnEmptyRangeAlone)
{
    PlaceTable table = TableOf({{"B", 1, 1}, {"A", 2, 2}, {"C", 3, 3}, {"AA", 4, 4}});
    // The fourth place is now out of play. Its name, AA, would come between A and B if the sort
    // reached it.
    table.PlaceCount = 3;
    const PlaceTable before = table;
    // An upper bound below the lower one is an empty range, and the table must stay the same to
    // the byte.
    SortPlaces(table.PlaceName, table.MarkerLeft, table.MarkerTop, 1, 0);
    EXPECT_EQ(std::memcmp(&table, &before, sizeof table), 0);
    SortPlaces(table.PlaceName, table.MarkerLeft, table.MarkerTop, 1, table.PlaceCount);
    EXPECT_EQ(NamesOf(PlacesOf(table, 4)), (std::vector<std::string>{"A", "B", "C", "AA"}));
    EXPECT_EQ(MarkerLeftOf(table, 4), 4);
}

TEST(SortPlaces, AFullTableOfTwoHundredEndsInItsKnownOrder)
{
    // Rank r's name spells r in four base-5 digits, written with characters whose bytes rise as
    // the digits do: a space, A, Z, É (0xC9) and ÿ (0xFF). All are four long, so rank order is
    // byte order.
    auto name = [](int rank) {
        const char digits[] = {' ', 'A', 'Z', '\xC9', '\xFF'};
        std::string text;
        // Division and remainder run from left to right, so each step picks one digit, highest
        // first. Rank 7 gives 0, 0, 1, 2: two spaces, A, Z. Four digits reach up to 624, well
        // above the 199 needed.
        for (int power = 125; power > 0; power /= 5)
            text += digits[rank / power % 5];
        return text;
    };
    ASSERT_EQ(name(0), "    ");
    ASSERT_EQ(name(199), "AZ\xFF\xFF") << "199 is 1244 in base 5";
    // Place k + 1 holds rank 77k mod 200 (77 and 200 share no factor: every rank once), with
    // the rank as its coordinates.
    std::vector<Place> places;
    // The first places get ranks 0, 77, 154 and then 31, since 231 mod 200 is 31. The left marker
    // is the rank and the top marker is 1000 more.
    for (int k = 0; k < 200; ++k)
        places.push_back({name(77 * k % 200), 77 * k % 200, 1000 + 77 * k % 200});
    PlaceTable table = TableOf(places);
    SortPlaces(table.PlaceName, table.MarkerLeft, table.MarkerTop, 1, 200);
    // Each rank has one possible name and pair of markers, so a place that was lost, doubled or
    // parted from its coordinates shows up at its own rank.
    for (int rank = 0; rank < 200; ++rank) {
        EXPECT_EQ(PlaceNameText(table, rank + 1), name(rank)) << rank;
        EXPECT_EQ(MarkerLeftOf(table, rank + 1), rank);
        EXPECT_EQ(MarkerTopOf(table, rank + 1), 1000 + rank);
    }
}
