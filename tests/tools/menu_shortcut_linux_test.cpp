// SPDX-FileCopyrightText: 2027 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// snelkoppeling on Linux: a desktop entry per list beside the user's others, which runs
// vendrimo-start NAAM with the name as one argument, and which desktop-file-validate accepts.
#include "tests/support/temp_folder.h"
#include "tests/tools/player_folder_fixture.h"
#include "tests/tools/tool_run.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::string TextOf(const std::vector<unsigned char>& bytes) { return {bytes.begin(), bytes.end()}; }

// desktop-file-validate's verdict (desktop-file-utils, which the scripts install for the tests).
int Validate(const std::string& path) { return std::system(("desktop-file-validate '" + path + "'").c_str()); }

} // namespace

TEST(MenuShortcut, EachListGetsADesktopEntryThatStartsItAndPassesValidation)
{
    TempFolder home;
    const ScopedPlayerFolder player(home);
    const struct {
        std::string name;
        std::string file;
        std::string exec;
    } cases[] = {
        {"groep 7", "nl.vendrimo.Vendrimo.lijst-groep_207.desktop", "vendrimo-start \"groep 7\""},
        // Quoting and escaping as the desktop entry's rules ask: $ and ` escaped inside the quotes,
        // then each backslash doubled, and a percent sign doubled.
        {"100% $HOME `x` 'y'", "nl.vendrimo.Vendrimo.lijst-100_25_20_24HOME_20_60x_60_20_27y_27.desktop",
         "vendrimo-start \"100%% \\\\$HOME \\\\`x\\\\` 'y'\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(RunTool({"--lijst", c.name, "make", "--aantal", "2"}).status, 0);
        const ToolRun run = RunTool({"snelkoppeling", c.name});
        ASSERT_EQ(run.status, 0) << run.errors;
        const std::string entry = "applications/" + c.file;
        EXPECT_EQ(run.out, "\"" + home.Path(entry) + "\" geschreven: \"Vendrimo \u2013 " + c.name +
                               "\" in het menu speelt de lijst \"" + c.name + "\"\n");
        EXPECT_EQ(TextOf(home.Read(entry)), "[Desktop Entry]\n"
                                            "Type=Application\n"
                                            "Name=Vendrimo \u2013 " + c.name + "\n"
                                            "GenericName=Plaatsnamen raden\n"
                                            "Comment=Galgje op de kaart van Nederland, met de plaatsen van de lijst " +
                                                c.name + "\n"
                                            "Exec=" + c.exec + "\n"
                                            "TryExec=vendrimo-start\n"
                                            "Icon=nl.vendrimo.Vendrimo\n"
                                            "Terminal=false\n"
                                            "Categories=Education;Game;Geography;\n"
                                            "StartupWMClass=vendrimo\n");
        EXPECT_EQ(Validate(home.Path(entry)), 0);
        const ToolRun again = RunTool({"--lijst", c.name, "snelkoppeling"});
        EXPECT_EQ(again.out.find("\" was al zo: "), home.Path(entry).size() + 1) << again.out;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.Path("applications")), {}), 2);
}
