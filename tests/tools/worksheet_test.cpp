// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// worksheet: its pages as pdftotext reads them and pdftoppm draws them, its numbering, and the
// input it refuses without writing anything.
#include "tests/support/fault_calls.h"
#include "tests/support/place_fixture.h"
#include "tests/support/planted_errors.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/pdf_reading.h"
#include "tests/tools/tool_run.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace {

// The map control: 601 x 699 pixels at (408, 6) in the window, showing the 591 x 694 map picture
// stretched by whole pixels; a marker's centre lies 5 right of and 6 below its top-left corner.
constexpr int kControlLeft = 408;
constexpr int kControlTop = 6;
constexpr int kControlWidth = 601;
constexpr int kControlHeight = 699;
constexpr int kPictureWidth = 591;
constexpr int kPictureHeight = 694;
// The picture's fit onto the Dutch grid (RD): pixels per metre and the grid point at its centre.
constexpr double kScale = 0.0021685;
constexpr double kCentreX = 145796;
constexpr double kCentreY = 463178;
// Page 1 shows the whole picture in a frame 515 pt wide whose top-left corner is at (40, 90), or
// for more than twelve places a smaller one over the lines beneath it.
struct Frame {
    double left;
    double top;
    double width;
};
constexpr Frame kFullFrame = {40, 90, 515};
constexpr double kFrameLeft = kFullFrame.left;
constexpr double kFrameTop = kFullFrame.top;
constexpr double kFrameWidth = kFullFrame.width;
constexpr double kFrameHeight = kFrameWidth * kPictureHeight / kPictureWidth;
// Beneath the map of 19 to 21 places lie seven rows of lines 21 pt apart, the last at 800 pt and
// the first 31 pt below the map: 553 pt high, centred between the margins.
constexpr double kSmallFrameWidth = 553.0 * kPictureWidth / kPictureHeight;
constexpr Frame kSmallFrame = {40 + (515 - kSmallFrameWidth) / 2, 90, kSmallFrameWidth};
constexpr double kMarkRadius = 2.2;
constexpr double kPointsPerMillimetre = 72 / 25.4;

// A position on the page in points, measured from the top-left corner with y growing downwards,
// whereas grid y grows to the north.
struct Point {
    double x;
    double y;
};

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

Point PageFromGrid(double x, double y, const Frame& frame = kFullFrame)
{
    const double pointsPerMetre = frame.width / (kPictureWidth / kScale);
    const double west = kCentreX - kPictureWidth / 2.0 / kScale;
    const double north = kCentreY + kPictureHeight / 2.0 / kScale;
    return {frame.left + (x - west) * pointsPerMetre, frame.top + (north - y) * pointsPerMetre};
}

// Where a marker's centre lies on page 1: the picture pixel the control shows there, its centre
// taken back through the fit to the grid, and the grid point into the frame.
Point PageFromMarker(int left, int top, const Frame& frame = kFullFrame)
{
    const int pictureX = (left + 5 - kControlLeft) * kPictureWidth / kControlWidth;
    const int pictureY = (top + 6 - kControlTop) * kPictureHeight / kControlHeight;
    return PageFromGrid(kCentreX + (pictureX + 0.5 - kPictureWidth / 2.0) / kScale,
                        kCentreY - (pictureY + 0.5 - kPictureHeight / 2.0) / kScale, frame);
}

// The macro has to be a string literal, because the compiler joins it to the one after it.
const std::string kStarterFile = VENDRIMO_ASSETS_DIR "/plaatsen.dat";

PlaceTable StarterTable()
{
    std::ifstream file(kStarterFile, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return TableFromBytes(bytes);
}

std::vector<std::string> NamesInPlay(const PlaceTable& table)
{
    std::vector<std::string> names;
    // Places are numbered from 1 and PlaceCount itself is still in play, hence the <=.
    for (int place = 1; place <= table.PlaceCount; ++place)
        names.push_back(PlaceNameText(table, place));
    return names;
}

// An answer as the answers page gives it: the place's name on a topography map, and the game's
// name after it in capitals where it tells more; a place the gazetteer does not know has only
// its game name, as `name`.
struct Answer {
    std::string name;
    std::string gameName;

    bool operator==(const Answer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Answer& answer)
{
    return out << "{" << answer.name << " | " << answer.gameName << "}";
}

struct Sheet {
    std::vector<std::string> worksheetPages; // before the answers
    std::vector<std::string> answerPages;
    std::map<int, Answer> answers;           // from the answer pages
    std::vector<std::multiset<int>> lines;   // the numbers of the lines to write on, page by page
};

// Every "N." in the text that is a word of its own, with the text after it up to the next such
// entry or the end of its line. (Scanned by hand: GCC 12 warns of std::regex's own code under the
// sanitizers.)
std::vector<std::pair<int, std::string>> NumberedEntries(const std::string& text)
{
    const auto apart = [&](std::size_t at) { return at >= text.size() || text[at] == ' ' || text[at] == '\n'; };
    const auto digit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    struct Found {
        std::size_t start; // where the number begins, or the space or line end before it
        std::size_t end;   // just after its full stop
        int number;
    };
    std::vector<Found> found;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!digit(at) || (at > 0 && !apart(at - 1)))
            continue;
        std::size_t stop = at;
        while (digit(stop))
            ++stop;
        if (stop < text.size() && text[stop] == '.' && apart(stop + 1)) {
            found.push_back({at > 0 ? at - 1 : 0, stop + 1, std::stoi(text.substr(at, stop - at))});
            at = stop;
        }
    }
    std::vector<std::pair<int, std::string>> entries;
    for (std::size_t k = 0; k < found.size(); ++k) {
        const std::size_t from = found[k].end;
        const std::size_t next = k + 1 < found.size() ? found[k + 1].start : text.size();
        std::string entry = text.substr(from, std::min(next, text.find('\n', from)) - from);
        entry.erase(0, entry.find_first_not_of(' '));
        entry.erase(entry.find_last_not_of(' ') + 1);
        entries.emplace_back(found[k].number, entry);
    }
    return entries;
}

// The words of an answer, split where its closing words in capitals begin.
Answer AnswerOf(const std::string& entry)
{
    std::vector<std::string> words;
    std::istringstream in(entry);
    for (std::string word; in >> word;)
        words.push_back(word);
    const auto capitals = [](const std::string& word) {
        return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    };
    std::size_t split = words.size();
    while (split > 0 && capitals(words[split - 1]))
        --split;
    if (split == 0)
        split = words.size();
    Answer answer;
    for (std::size_t k = 0; k < words.size(); ++k)
        (k < split ? answer.name : answer.gameName) += (k == 0 || k == split ? "" : " ") + words[k];
    return answer;
}

// The game's name of the place answered: given after the name, or that name in capitals.
std::string GameNameOf(const Answer& answer)
{
    if (!answer.gameName.empty())
        return answer.gameName;
    std::string capitals = answer.name;
    for (char& c : capitals)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return capitals;
}

// The pages of a worksheet, split where the answers begin.
Sheet ReadSheet(const std::string& pdfPath)
{
    Sheet sheet;
    for (const std::string& page : PageTexts(pdfPath)) {
        const bool answers = !sheet.answerPages.empty() || page.find_first_not_of(" \n") == page.find("Antwoorden");
        (answers ? sheet.answerPages : sheet.worksheetPages).push_back(page);
    }
    for (const std::string& page : sheet.answerPages)
        for (const auto& [number, entry] : NumberedEntries(page))
            EXPECT_TRUE(sheet.answers.emplace(number, AnswerOf(entry)).second) << number << ". " << entry;
    // A line's number is a word "N." below the page's title and task (the task may name a page).
    for (std::size_t page = 1; page <= sheet.worksheetPages.size(); ++page) {
        std::multiset<int>& lines = sheet.lines.emplace_back();
        for (const PageWord& word : PageWords(pdfPath, static_cast<int>(page)))
            if (word.top > 85 && word.text.size() > 1 && word.text.back() == '.' &&
                word.text.find_first_not_of("0123456789") == word.text.size() - 1)
                lines.insert(std::stoi(word.text));
    }
    return sheet;
}

// The numbers of all the lines to write on.
std::multiset<int> LineNumbers(const Sheet& sheet)
{
    std::multiset<int> numbers;
    for (const std::multiset<int>& page : sheet.lines)
        numbers.insert(page.begin(), page.end());
    return numbers;
}

std::multiset<int> OneTo(int count)
{
    std::multiset<int> numbers;
    for (int number = 1; number <= count; ++number)
        numbers.insert(number);
    return numbers;
}

// The centre of the pixels of the marks' pink fill within `reach` points of `near`, and how many.
struct Blob {
    // In points, and only of use when pixels is above 0; otherwise it stays at (0, 0).
    Point centre{0, 0};
    int pixels = 0;
};

Blob PinkNear(const PagePicture& picture, Point near, double reach)
{
    // Pixels per point: 2 at 144 dots per inch, 1 at 72.
    const double scale = picture.dotsPerInch / 72;
    Blob blob;
    double sumX = 0;
    double sumY = 0;
    // Searches a square of twice `reach` on each side, cut off at the picture's edges so that a
    // mark near the border cannot lead to pixels outside it.
    for (int y = std::max(0, int((near.y - reach) * scale)); y < std::min(picture.height, int((near.y + reach) * scale)); ++y)
        for (int x = std::max(0, int((near.x - reach) * scale)); x < std::min(picture.width, int((near.x + reach) * scale)); ++x) {
            const Rgb& pixel = picture.At(x, y);
            // The margin of 15 on each channel takes in small differences in rendering, while edge
            // pixels that are blended far towards the map or an outline drop out.
            if (std::abs(pixel.red - 235) < 16 && std::abs(pixel.green - 139) < 16 && std::abs(pixel.blue - 140) < 16) {
                // Pixel x covers x to x + 1, so its centre is half a pixel further; without the
                // half the result would lie too far to the left and the top.
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++blob.pixels;
            }
        }
    // Without a pink pixel the division would be by zero.
    if (blob.pixels > 0)
        blob.centre = {sumX / blob.pixels / scale, sumY / blob.pixels / scale};
    return blob;
}

Rgb PixelAt(const PagePicture& picture, Point point)
{
    // Turns points into pixels as PinkNear does, but without cutting off at the edges, so the
    // point has to lie on the page.
    const double scale = picture.dotsPerInch / 72;
    return picture.At(int(point.x * scale), int(point.y * scale));
}

} // namespace

TEST(Worksheet, AnswersNameThePlacesAskedAndNoNameComesBeforeThem)
{
    SKIP_WITHOUT_PDF_READER();
    TempFolder folder;
    const std::vector<std::string> starterNames = NamesInPlay(StarterTable());
    ASSERT_EQ(starterNames.size(), 147u);
    for (const int count : {147, 20}) {
        const std::string pdf = folder.Path("werkblad" + std::to_string(count) + ".pdf");
        std::vector<std::string> arguments = {"worksheet", "--bestand", kStarterFile, "--zaad", "11", pdf};
        if (count != 147)
            arguments.insert(arguments.end(), {"--aantal", std::to_string(count)});
        const ToolRun run = RunTool(arguments);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        const Sheet sheet = ReadSheet(pdf);
        ASSERT_FALSE(sheet.answerPages.empty());
        EXPECT_EQ(run.out, "\"" + pdf + "\" geschreven: " + std::to_string(count) + " plaatsen op " +
                               std::to_string(sheet.worksheetPages.size() + sheet.answerPages.size()) +
                               " bladen, zaad 11\n");
        EXPECT_EQ(LineNumbers(sheet), OneTo(count));

        // Every starter place is one the gazetteer knows: each answer gives its name on a map,
        // and the game's name where that is more than the same name in capitals.
        std::set<std::string> answered;
        for (const auto& [number, answer] : sheet.answers) {
            const std::string gameName = GameNameOf(answer);
            EXPECT_NE(std::find(starterNames.begin(), starterNames.end(), gameName), starterNames.end()) << answer;
            EXPECT_NE(answer.name, gameName) << "a name on a map is not in capitals";
            answered.insert(gameName);
        }
        EXPECT_EQ(sheet.answers.size(), std::size_t(count));
        EXPECT_EQ(answered.size(), std::size_t(count));
        if (!sheet.answers.empty()) {
            EXPECT_EQ(sheet.answers.begin()->first, 1);
            EXPECT_EQ(sheet.answers.rbegin()->first, count);
        }
        // Shuffled: the numbers do not follow the alphabet, as the stored list does.
        std::vector<std::string> inNumberOrder;
        for (const auto& [number, answer] : sheet.answers)
            inNumberOrder.push_back(answer.name);
        EXPECT_FALSE(std::is_sorted(inNumberOrder.begin(), inNumberOrder.end()));
        for (const std::string& name : starterNames)
            for (const std::string& page : sheet.worksheetPages)
                EXPECT_EQ(page.find(name), std::string::npos) << name << " before the answers";
    }
}

TEST(Worksheet, AnswersGiveTheNameOnAMapWhereTheGazetteerKnowsThePlace)
{
    SKIP_WITHOUT_PDF_READER();
    TempFolder folder;
    const struct {
        FixturePlace place;
        Answer answer;
    } cases[] = {
        {{"DEN BOSCH", 712, 461}, {"'s-Hertogenbosch", "DEN BOSCH"}},
        {{"SINT OEDENRODE", 735, 493}, {"Sint-Oedenrode", "SINT OEDENRODE"}},
        {{"AMSTERDAM", 650, 297}, {"Amsterdam", ""}},
        // GeoNames names these in English or by the district at their centre.
        {{"DEN HAAG", 560, 368}, {"Den Haag", ""}},
        {{"ALMERE", 698, 298}, {"Almere", ""}},
        // An editor's click a few pixels beside the gazetteer's marker is the same place; the
        // marker tells two places of one name apart.
        {{"ALPHEN", 618, 359}, {"Alphen aan den Rijn", "ALPHEN"}},
        {{"ALPHEN", 659, 514}, {"Alphen", ""}},
        // The name in another case, as a file made elsewhere may hold it.
        {{"Zwolle", 830, 260}, {"Zwolle", ""}},
        // No such place there, or none of that name: the game name alone.
        {{"SNEEK", 700, 600}, {"SNEEK", ""}},
        {{"MIJN DORP", 700, 400}, {"MIJN DORP", ""}},
    };
    std::vector<FixturePlace> places;
    for (const auto& c : cases)
        places.push_back(c.place);
    folder.Write("plaatsen.dat", BytesOf(TableOf(places)));
    ScopedCurrentFolder here(folder.Path());
    ASSERT_EQ(RunTool({"worksheet", "--zaad", "1", "werkblad.pdf"}).status, 0);
    const Sheet sheet = ReadSheet(folder.Path("werkblad.pdf"));
    std::vector<Answer> answers;
    for (const auto& [number, answer] : sheet.answers)
        answers.push_back(answer);
    for (const auto& c : cases)
        EXPECT_NE(std::find(answers.begin(), answers.end(), c.answer), answers.end())
            << c.place.name << " should be answered as " << c.answer;
    EXPECT_EQ(answers.size(), std::size(cases));
}

TEST(Worksheet, TheSameSeedGivesTheSameNumbering)
{
    SKIP_WITHOUT_PDF_READER();
    TempFolder folder;
    const auto answers = [&](std::vector<std::string> options) {
        const std::string pdf = folder.Path("werkblad.pdf");
        options.insert(options.begin(), {"worksheet", "--bestand", kStarterFile, pdf});
        const ToolRun run = RunTool(options);
        EXPECT_EQ(run.status, 0) << run.errors;
        return std::pair{ReadSheet(pdf).answers, run.out};
    };
    const auto [first, out] = answers({"--zaad", "5"});
    ASSERT_EQ(first.size(), 147u);
    EXPECT_EQ(answers({"--zaad=5"}).first, first);
    EXPECT_NE(answers({"--zaad", "6"}).first, first);
    // A shorter test asks the first places of the same shuffle.
    const std::map<int, Answer> firstTen(first.begin(), std::next(first.begin(), 10));
    EXPECT_EQ(answers({"--zaad", "5", "--aantal", "10"}).first, firstTen);
    // Without --zaad a seed is chosen and told, and that seed makes the same sheet again.
    const auto [chosen, told] = answers({});
    const std::size_t seed = told.rfind(", zaad ");
    ASSERT_NE(seed, std::string::npos) << told;
    EXPECT_EQ(answers({"--zaad", told.substr(seed + 7, told.size() - seed - 8)}).first, chosen);
}

TEST(Worksheet, MarksLieWithinAMillimetreOfTheirPlacesAndOnlyForPlacesAsked)
{
    SKIP_WITHOUT_PDF_READER();
    // Amsterdam at its starter marker, whose GeoNames point lies at RD (121120, 487467); the other
    // three where an editor put them, in the far corners and the middle of the map. Three of them
    // are asked on the full map; with seventeen more, all 21 on the smaller map above their lines.
    const std::vector<FixturePlace> places = {
        {"AMSTERDAM", 650, 297}, {"HOEK", 420, 20}, {"MIDDEN", 700, 400}, {"ZUIDOOST", 990, 690}};
    std::vector<FixturePlace> more = places;
    for (int k = 0; k < 17; ++k)
        more.push_back({"PLAATS " + std::string(1, char('A' + k)), 600 + 15 * k, 550});
    const struct {
        std::vector<FixturePlace> places;
        int asked;
        Frame frame;
    } cases[] = {{places, 3, kFullFrame}, {more, 21, kSmallFrame}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        TempFolder folder;
        const std::map<std::string, Point> expected = {{"AMSTERDAM", PageFromGrid(121120, 487467, c.frame)},
                                                       {"HOEK", PageFromMarker(420, 20, c.frame)},
                                                       {"MIDDEN", PageFromMarker(700, 400, c.frame)},
                                                       {"ZUIDOOST", PageFromMarker(990, 690, c.frame)}};
        folder.Write("plaatsen.dat", BytesOf(TableOf(c.places)));
        ScopedCurrentFolder here(folder.Path());
        const ToolRun run =
            RunTool({"worksheet", "--aantal", std::to_string(c.asked), "--zaad", "3", "werkblad.pdf"});
        ASSERT_EQ(run.status, 0) << run.errors;
        std::set<std::string> asked;
        for (const auto& [number, answer] : ReadSheet(folder.Path("werkblad.pdf")).answers)
            asked.insert(GameNameOf(answer));
        ASSERT_EQ(asked.size(), std::size_t(c.asked));
        ASSERT_TRUE(asked.contains("AMSTERDAM")) << "the seed is meant to ask Amsterdam";

        const PagePicture page = RenderPage(folder.Path("werkblad.pdf"), 1, 144);
        for (const auto& [name, point] : expected) {
            const Blob mark = PinkNear(page, point, 4 * kPointsPerMillimetre);
            if (!asked.contains(name)) {
                EXPECT_EQ(mark.pixels, 0) << name << " is not asked and has no mark";
                continue;
            }
            EXPECT_GT(mark.pixels, 4) << name;
            EXPECT_LT(Distance(mark.centre, point), 1 * kPointsPerMillimetre)
                << name << " at (" << mark.centre.x << ", " << mark.centre.y << "), expected (" << point.x << ", "
                << point.y << ")";
        }
    }
}

TEST(Worksheet, LinesGoBeneathTheMapForALessonAndElseOnPagesOfTheirOwnEvenlyFilled)
{
    SKIP_WITHOUT_PDF_READER();
    TempFolder folder;
    std::vector<FixturePlace> twoHundred;
    for (int k = 0; k < 200; ++k)
        twoHundred.push_back({"PLAATS " + std::string{char('A' + k / 26), char('A' + k % 26)}, 420 + k % 20 * 28,
                              20 + k / 20 * 65});
    folder.Write("tweehonderd.dat", BytesOf(TableOf(twoHundred)));
    const struct {
        std::string list;
        int count;
        std::vector<std::size_t> lines; // per page before the answers
        std::vector<std::size_t> answers;
    } cases[] = {
        {kStarterFile, 6, {6}, {6}},
        {kStarterFile, 13, {13}, {13}},
        {kStarterFile, 18, {18}, {18}},
        {kStarterFile, 21, {21}, {21}},
        {kStarterFile, 22, {0, 22}, {22}},
        {kStarterFile, 40, {0, 40}, {40}},
        {kStarterFile, 147, {0, 74, 73}, {147}},
        {folder.Path("tweehonderd.dat"), 200, {0, 100, 100}, {100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const std::string pdf = folder.Path("werkblad.pdf");
        const ToolRun run =
            RunTool({"worksheet", "--bestand", c.list, "--zaad", "2", "--aantal", std::to_string(c.count), pdf});
        ASSERT_EQ(run.status, 0) << run.errors;
        const Sheet sheet = ReadSheet(pdf);
        std::vector<std::size_t> lines;
        for (const std::multiset<int>& page : sheet.lines)
            lines.push_back(page.size());
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(LineNumbers(sheet), OneTo(c.count));
        std::vector<std::size_t> answers;
        for (const std::string& page : sheet.answerPages)
            answers.push_back(NumberedEntries(page).size());
        EXPECT_EQ(answers, c.answers);
        EXPECT_NE(run.out.find(" op " + std::to_string(lines.size() + answers.size()) + " bladen"), std::string::npos)
            << run.out;
        // A map without lines beneath it says where they are.
        if (c.lines[0] == 0) {
            EXPECT_NE(sheet.worksheetPages[0].find(c.lines.size() == 2 ? "op blad 2." : "op blad 2 en 3."),
                      std::string::npos);
        }
    }
}

TEST(Worksheet, TheMapHasTheGameColoursWithLightNeighboursOrGreysForPrinting)
{
    SKIP_WITHOUT_PDF_READER();
    TempFolder folder;
    folder.Write("plaatsen.dat", BytesOf(TableOf({{"ZWOLLE", 830, 260}})));
    ScopedCurrentFolder here(folder.Path());
    ASSERT_EQ(RunTool({"worksheet", "--zaad", "1", "kleur.pdf"}).status, 0);
    ASSERT_EQ(RunTool({"worksheet", "--zaad", "1", "--grijs", "grijs.pdf"}).status, 0);
    const Point sea = {kFrameLeft + 20, kFrameTop + 20};                           // the North Sea
    const Point land = PageFromGrid(155000, 463000);                               // Amersfoort
    const Point neighbour = {kFrameLeft + kFrameWidth - 15, kFrameTop + kFrameHeight - 15}; // Germany
    const PagePicture colour = RenderPage(folder.Path("kleur.pdf"), 1, 72);
    const auto near = [](const Rgb& pixel, Rgb expected) {
        return std::abs(pixel.red - expected.red) <= 2 && std::abs(pixel.green - expected.green) <= 2 &&
               std::abs(pixel.blue - expected.blue) <= 2;
    };
    EXPECT_TRUE(near(PixelAt(colour, sea), {153, 179, 204}));
    EXPECT_TRUE(near(PixelAt(colour, land), {198, 212, 162}));
    // The neighbours in a light tint of the game's dark red, which takes little ink.
    EXPECT_TRUE(near(PixelAt(colour, neighbour), {230, 204, 204}));

    const PagePicture grey = RenderPage(folder.Path("grijs.pdf"), 1, 72);
    for (const Rgb& pixel : grey.pixels)
        ASSERT_TRUE(pixel.red == pixel.green && pixel.green == pixel.blue)
            << "(" << pixel.red << ", " << pixel.green << ", " << pixel.blue << ")";
    const int seaGrey = PixelAt(grey, sea).red;
    const int landGrey = PixelAt(grey, land).red;
    const int neighbourGrey = PixelAt(grey, neighbour).red;
    EXPECT_GT(landGrey, seaGrey);
    EXPECT_GT(seaGrey, neighbourGrey);
    EXPECT_GE(neighbourGrey, 160) << "light enough to save toner";
}

TEST(Worksheet, NoNumberHidesAnotherOrAMarkForTheStarterPlaces)
{
    SKIP_WITHOUT_PDF_READER();
    TempFolder folder;
    const std::string pdf = folder.Path("werkblad.pdf");
    ASSERT_EQ(RunTool({"worksheet", "--bestand", kStarterFile, "--zaad", "3", pdf}).status, 0);
    const PlaceTable table = StarterTable();
    std::vector<Point> marks;
    for (int place = 1; place <= table.PlaceCount; ++place)
        marks.push_back(PageFromMarker(MarkerLeftOf(table, place), MarkerTopOf(table, place)));

    std::vector<PageWord> numbers;
    for (const PageWord& word : PageWords(pdf, 1))
        if (word.left > kFrameLeft && word.right < kFrameLeft + kFrameWidth && word.top > kFrameTop &&
            word.bottom < kFrameTop + kFrameHeight && word.text.find_first_not_of("0123456789") == std::string::npos)
            numbers.push_back(word);
    std::multiset<int> seen;
    for (const PageWord& number : numbers)
        seen.insert(std::stoi(number.text));
    EXPECT_EQ(seen, OneTo(147));

    for (std::size_t a = 0; a < numbers.size(); ++a) {
        const PageWord& label = numbers[a];
        EXPECT_GE(label.bottom - label.top, 7.0) << label.text << " is smaller than 7 pt";
        for (std::size_t b = a + 1; b < numbers.size(); ++b) {
            const PageWord& other = numbers[b];
            EXPECT_FALSE(label.left < other.right && other.left < label.right && label.top < other.bottom &&
                         other.top < label.bottom)
                << label.text << " and " << other.text << " overlap";
        }
        for (const Point& mark : marks) {
            const Point nearest = {std::clamp(mark.x, label.left, label.right), std::clamp(mark.y, label.top, label.bottom)};
            EXPECT_GT(Distance(mark, nearest), kMarkRadius)
                << label.text << " covers the mark at (" << mark.x << ", " << mark.y << ")";
        }
    }
}

TEST(Worksheet, GoesToStandardOutputButNotToATerminal)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", BytesOf(TableOf({{"ZWOLLE", 830, 260}})));
    ScopedCurrentFolder here(folder.Path());
    // Leaving out the target and giving "-" mean the same.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"worksheet"}, std::vector<std::string>{"worksheet", "-"}}) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.substr(0, 5), "%PDF-");
        // With the header above, the end marker shows that the PDF is there from start to finish.
        EXPECT_EQ(run.out.substr(run.out.size() - 6), "%%EOF\n");
    }
    std::ostringstream out;
    std::ostringstream errors;
    // Called directly, because RunTool has no way to say that standard output is a terminal.
    EXPECT_EQ(RunPlaceTool({"worksheet"}, out, errors, StandardOutput::Terminal), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(errors.str(), "vendrimo-plaatsen: een werkblad is een PDF en niet voor het scherm; geef een bestand op, "
                            "zoals \"vendrimo-plaatsen worksheet werkblad.pdf\"\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plaatsen.dat"});
}

TEST(Worksheet, BadInputGetsItsMessageAndNoFile)
{
    TempFolder folder;
    // The control ends at 408 + 601 = 1009, while the centre of EMMEN's marker lies at 1020 + 5 =
    // 1025.
    PlaceTable offMap = TableOf({{"ASSEN", 880, 200}, {"EMMEN", 1020, 300}});
    const std::string hint = " (zie vendrimo-plaatsen --help)\n";
    const std::string list = folder.Path("plaatsen.dat");
    const std::string none = "vendrimo-plaatsen: geen werkblad gemaakt\n";
    // Status 1 is for a list that can be read but not made into a worksheet; each place at fault
    // gets its own line, and the last line says that nothing was made. Status 2 is for options
    // that are wrong in themselves or do not fit the list. The seeds refused include 4294967296,
    // the first number that no longer fits in 32 bits.
    const struct {
        PlaceTable table;
        std::vector<std::string> options;
        int status;
        std::string message;
    } cases[] = {
        {TableOf({{"ASSEN", 880, 200}}, 0), {}, 1,
         "vendrimo-plaatsen: " + list + ": geen plaatsen in spel (PlaceCount is 0)\n" + none},
        {TableOf({{"ASSEN", 880, 200}, {"  ", 700, 300}, {"", 0, 0}}), {}, 1,
         "vendrimo-plaatsen: " + list + ": plaats 2 heeft geen naam\n" + "vendrimo-plaatsen: " + list +
             ": plaats 3 heeft geen naam\n" + none},
        {TableOf({{"ASSEN", 0, 200}}), {}, 1,
         "vendrimo-plaatsen: " + list + ": plaats 1 \"ASSEN\" heeft geen positie (MarkerLeft 0)\n" + none},
        {offMap, {}, 1,
         "vendrimo-plaatsen: " + list +
             ": de markering van plaats 2 \"EMMEN\" ligt buiten de kaart (links 1020, boven 300)\n" + none},
        {TableOf({{"ASSEN", 880, 200}, {"EMMEN", 950, 230}}), {"--aantal", "3"}, 2,
         "vendrimo-plaatsen: --aantal 3 is meer dan de 2 plaatsen in spel in \"" + list + "\"\n"},
        {TableOf({{"ASSEN", 880, 200}}), {"--aantal", "0"}, 2,
         "vendrimo-plaatsen: --aantal heeft een getal van 1 tot 200 nodig" + hint},
        {TableOf({{"ASSEN", 880, 200}}), {"--aantal=tien"}, 2,
         "vendrimo-plaatsen: --aantal heeft een getal van 1 tot 200 nodig" + hint},
        {TableOf({{"ASSEN", 880, 200}}), {"--zaad", "-1"}, 2,
         "vendrimo-plaatsen: --zaad heeft een geheel getal van 0 tot 4294967295 nodig" + hint},
        {TableOf({{"ASSEN", 880, 200}}), {"--zaad", "4294967296"}, 2,
         "vendrimo-plaatsen: --zaad heeft een geheel getal van 0 tot 4294967295 nodig" + hint},
        {TableOf({{"ASSEN", 880, 200}}), {"--zaad"}, 2,
         "vendrimo-plaatsen: --zaad heeft een geheel getal van 0 tot 4294967295 nodig" + hint},
    };
    for (const auto& c : cases) {
        folder.Write("plaatsen.dat", BytesOf(c.table));
        std::vector<std::string> arguments = {"worksheet", "--bestand", list, folder.Path("werkblad.pdf")};
        // The options go last, so a lone "--zaad" really has nothing after it that could be taken
        // for its value.
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(testing::PrintToString(c.options) + " for " + c.message);
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_EQ(run.errors, c.message);
        EXPECT_EQ(run.out, "");
        // Shows that no worksheet was written and no temporary file was left.
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"plaatsen.dat"});
    }
    // The list is a good one here, so the refusal can only come from --grijs, which no other
    // command takes.
    const ToolRun other = RunTool({"list", "--bestand", list, "--grijs"});
    EXPECT_EQ(other.status, 2);
    EXPECT_EQ(other.errors, "vendrimo-plaatsen: --grijs hoort bij worksheet" + hint);
}

TEST(Worksheet, AnUnwritableTargetIsLeftAsItWas)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", BytesOf(TableOf({{"ASSEN", 880, 200}})));
    folder.Write("werkblad.pdf", {'o', 'u', 'd'});
    std::filesystem::create_directory(folder.Path("map.pdf"));
    ScopedCurrentFolder here(folder.Path());
    const struct {
        std::string target;
        std::string message;
    } cases[] = {
        {"geen/werkblad.pdf", "kan geen nieuw bestand naast \"geen/werkblad.pdf\" maken: de map bestaat niet"},
        {"map.pdf", "kan \"map.pdf\" niet schrijven: het is geen gewoon bestand"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const ToolRun run = RunTool({"worksheet", c.target});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors, "vendrimo-plaatsen: " + c.message + "\n");
    }
    // A disk that fills up half-way leaves the old file whole and no new one behind.
    ScopedFault fault(FaultPlan{{{Call::WriteAt, 2, kPlantedDiskFull}}, 4096});
    const ToolRun full = RunTool({"worksheet", "werkblad.pdf"});
    EXPECT_EQ(full.status, 2);
    EXPECT_EQ(full.errors,
              "vendrimo-plaatsen: kan \"werkblad.pdf\" niet schrijven: de schijf is vol; het oude bestand is onveranderd\n");
    EXPECT_EQ(folder.Read("werkblad.pdf"), (std::vector<unsigned char>{'o', 'u', 'd'}));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"map.pdf", "plaatsen.dat", "werkblad.pdf"}));
}
