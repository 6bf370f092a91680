// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The running game's window holds its list: the tool writes no list or map in its folder, also
// with the game started twice, and the game's own "KLAAR" still saves while it holds it.
#include "tests/support/window_fixture.h"

#include "tests/tools/tool_run.h"

#include <memory>

namespace {

class GameHoldsList : public WindowTest {
protected:
    std::vector<std::pair<std::string, std::vector<unsigned char>>> Contents()
    {
        std::vector<std::pair<std::string, std::vector<unsigned char>>> contents;
        for (const std::string& name : m_folder.Names())
            contents.emplace_back(name, m_folder.Read(name));
        return contents;
    }
    // Each command that replaces a file of the list, in the game's folder.
    void ExpectEveryReplacementRefused()
    {
        const auto before = Contents();
        for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
                 {"make", "--aantal", "3"}, {"import", "namen.txt"}, {"maps"}, {"terug"}}) {
            SCOPED_TRACE(arguments[0]);
            const ToolRun run = RunTool(arguments);
            EXPECT_EQ(run.status, 2);
            EXPECT_NE(run.errors.find("\"plaatsen.dat\" is open in Vendrimo: sluit het spel eerst"), std::string::npos)
                << run.errors;
            EXPECT_EQ(Contents(), before);
        }
    }
};

} // namespace

TEST_F(GameHoldsList, TheToolReplacesNothingOfAListThatAGameOrTwoPlay)
{
    StartWith({{"ASSEN", 880, 200}});
    m_folder.Write("namen.txt", {'E', 'm', 'm', 'e', 'n', '\n'});
    m_folder.Write("plaatsen.dat.vorige", BytesOf(TableOf({{"ZWOLLE", 830, 260}})));
    ExpectEveryReplacementRefused();
    auto second = std::make_unique<TForm1>("plaatsen.dat", [] {});
    EXPECT_TRUE(second->PlaceFileMarkedInUse());
    ExpectEveryReplacementRefused();
    second.reset();
    ExpectEveryReplacementRefused();
    EXPECT_TRUE(m_errors.Texts().empty());
}

TEST_F(GameHoldsList, TheGameSavesItsListWhileItHoldsIt)
{
    StartWith({{"ZWOLLE", 830, 260}, {"ASSEN", 880, 200}});
    OpenEditor();
    Klaar();
    EXPECT_TRUE(m_errors.Texts().empty());
    EXPECT_EQ(PlaceNameText(TableFromBytes(m_folder.Read("plaatsen.dat")), 1), "ASSEN");
    EXPECT_EQ(RunTool({"make", "--aantal", "3"}).status, 2);
}
