// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as an accessibility client reads it: the objects, their roles, names, texts and
// states, and the press action, which plays as a click does and only where a click could land.
#include "tests/support/window_fixture.h"

#include "platform/accessibility/accessible_news.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/up_down.h"

#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <filesystem>

namespace {

struct Seen {
    QAccessible::Role role;
    QString name;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
    return out << seen.role << " " << seen.name.toStdString();
}

class Accessible : public WindowTest {
protected:
    QAccessibleInterface* Window() { return QAccessible::queryAccessibleInterface(&Form()); }

    std::vector<Seen> Children(QAccessibleInterface* parent)
    {
        std::vector<Seen> children;
        for (int k = 0; k < parent->childCount(); ++k)
            children.push_back({parent->child(k)->role(), parent->child(k)->text(QAccessible::Name)});
        return children;
    }

    // The first object below `root` with this role and name.
    QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role, const QString& name)
    {
        for (int k = 0; k < root->childCount(); ++k) {
            QAccessibleInterface* child = root->child(k);
            if (child->role() == role && child->text(QAccessible::Name) == name)
                return child;
            if (QAccessibleInterface* below = Find(child, role, name))
                return below;
        }
        return nullptr;
    }
    QAccessibleInterface* Button(const QString& name) { return Find(Window(), QAccessible::Button, name); }

    static QString Text(QAccessibleInterface* object)
    {
        return object->textInterface()->text(0, object->textInterface()->characterCount());
    }
    static bool Pressable(QAccessibleInterface* button)
    {
        return !button->state().disabled && !button->actionInterface()->actionNames().isEmpty();
    }

    // The action as a client asks for it; it runs from the event loop, as a click does.
    void Do(QAccessibleInterface* object, const QString& action)
    {
        object->actionInterface()->doAction(action);
        QCoreApplication::processEvents(); // what the action posted runs now
    }
    void Press(const QString& button) { Do(Button(button), QAccessibleActionInterface::pressAction()); }

    void OpenEditor()
    {
        for (int k = 0; k < 3; ++k)
            Click({708 + 25 * k, 386});
        Press("AANPASSEN");
        ASSERT_TRUE(Parts().Panel16->Shown());
    }
};

} // namespace

TEST_F(Accessible, FirstScreenIsTheMapTheKeysTheButtonsAndTheGallows)
{
    StartWith({{"EDE"}});
    QAccessibleInterface* window = Window();
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Vendrimo");

    // The topmost first, as they are stacked (the reverse of creation order); captions, the
    // marker, the frame and the stage pictures are parts of others, and nothing hidden is there.
    std::vector<Seen> expected = {{QAccessible::Graphic, "kaart van Nederland"}};
    for (const char* key : {"I", "H", "G", "F", "E", "D", "C", "B", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
                            "T", "U", "V", "W", "X", "Y", "Z", "A"})
        expected.push_back({QAccessible::Button, key});
    expected.insert(expected.end(), {{QAccessible::Button, "OPNIEUW"},
                                     {QAccessible::Button, "STOPPEN"},
                                     {QAccessible::Button, "Spatie"},
                                     {QAccessible::Graphic, "galg"}});
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(Children(window), expected);

    QAccessibleInterface* gallows = Find(window, QAccessible::Graphic, "galg");
    EXPECT_EQ(gallows->text(QAccessible::Description), "13 van 13");
    EXPECT_EQ(gallows->rect().size(), QSize(217, 221));
    for (const char* button : {"Q", "Spatie", "OPNIEUW", "STOPPEN"}) {
        EXPECT_TRUE(Pressable(Button(button))) << button;
        EXPECT_EQ(Button(button)->actionInterface()->actionNames(), QStringList{"Press"}) << button;
    }
    // A part answers for its whole, should a client meet it through an event of its own.
    QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(Parts().Label29);
    EXPECT_TRUE(caption->state().invisible);
    EXPECT_EQ(caption->text(QAccessible::Name), "Q");
    EXPECT_EQ(caption->parent(), Button("Q"));
}

TEST_F(Accessible, PressingPlaysAsClickingDoesAndTheSlotsSayTheirPlace)
{
    StartWith({{"EDE"}});
    Press("OPNIEUW");
    QAccessibleInterface* window = Window();
    for (int slot = 1; slot <= 3; ++slot) {
        QAccessibleInterface* object = Find(window, QAccessible::StaticText, QString("letter %1 van 3").arg(slot));
        ASSERT_TRUE(object) << slot;
        EXPECT_EQ(Text(object), "_");
    }
    EXPECT_FALSE(Find(window, QAccessible::StaticText, "letter 4 van 3"));
    QAccessibleInterface* counter = Find(window, QAccessible::StaticText, "teller");
    ASSERT_TRUE(counter);
    EXPECT_EQ(Text(counter), "1");
    EXPECT_EQ(Find(window, QAccessible::Graphic, "galg")->text(QAccessible::Description), "0 van 13");

    Press("E");
    EXPECT_EQ(SlotText(), "E_E");
    EXPECT_EQ(Text(Find(window, QAccessible::StaticText, "letter 3 van 3")), "E");
    EXPECT_FALSE(Pressable(Button("E"))) << "a used key";
    Do(Button("E"), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Text(counter), "1") << "a used key takes no press";
    // Its name stays its letter; its text, which reviews of the screen read, says it is used,
    // and lies on the tile, which still shows.
    QAccessibleInterface* used = Button("E");
    EXPECT_EQ(Text(used), "E gebruikt");
    for (int offset = 0; offset < used->textInterface()->characterCount(); ++offset) {
        const QRect character = used->textInterface()->characterRect(offset);
        EXPECT_FALSE(character.isEmpty()) << offset;
        EXPECT_TRUE(used->rect().contains(character)) << offset;
    }
    EXPECT_EQ(Text(Button("X")), "X") << "a key still there shows its letter";

    Press("X");
    EXPECT_EQ(Text(counter), "2");
    EXPECT_EQ(Find(window, QAccessible::Graphic, "galg")->text(QAccessible::Description), "1 van 13");

    Press("D");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Find(window, QAccessible::AlertMessage, "GERADEN") != nullptr; }, 1000));
    EXPECT_EQ(Text(Find(window, QAccessible::AlertMessage, "GERADEN")), "GERADEN");
    EXPECT_TRUE(Find(window, QAccessible::AlertMessage, "GERADEN")->state().active)
        << "the banner is the window's current notice, not a dialog left unanswered";
    Press("OPNIEUW");
    EXPECT_EQ(Text(Button("E")), "E") << "a new game gives every key its letter back";
    EXPECT_TRUE(m_errors.Texts().empty());
}

// What a client finds at a point is what lies on top there, as the controls are stacked.
TEST_F(Accessible, ThePointerFindsWhatLiesOnTop)
{
    StartWith({{"EDE"}});
    Press("OPNIEUW");
    // Asked for the child at a point, and taking the first child whose box holds it, as some
    // screen readers do: both find the same.
    const auto at = [&](QPoint point) {
        const QPoint screen = Form().mapToGlobal(point);
        QAccessibleInterface* found = Window()->childAt(screen.x(), screen.y());
        QAccessibleInterface* first = nullptr;
        for (int k = 0; k < Window()->childCount() && !first; ++k)
            if (Window()->child(k)->rect().contains(screen))
                first = Window()->child(k);
        EXPECT_EQ(found, first) << point.x() << "," << point.y();
        return found ? found->text(QAccessible::Name) : QString();
    };
    ClickKeys("ED");
    Wait(300);
    const struct {
        QPoint point;
        const char* name;
    } expected[] = {
        {{905, 610}, "STOPPEN"}, // over the map
        {{880, 603}, "STOPPEN"}, // its caption
        {{278, 195}, "teller"},  // over the gallows
        {{150, 60}, "galg"},
        {{600, 270}, "GERADEN"}, // the banner over the map
        {{700, 500}, "kaart van Nederland"},
        {{40, 618}, "letter 1 van 3"},
    };
    for (const auto& point : expected)
        EXPECT_EQ(at(point.point), point.name) << point.point.x() << "," << point.point.y();

    OpenEditor();
    EXPECT_EQ(at({30, 318}), "Aanpassen invoeren nieuwe plaatsen") << "the editor covers the keys";
    EXPECT_EQ(at({905, 610}), "STOPPEN");
}

// A slot is labelled by its place and its letter or as open, the gallows and the counter by the
// misses; a hidden slot is no slot of the word.
TEST_F(Accessible, SlotsAndGallowsAreLabelledByWhatTheyShow)
{
    StartWith({{"EDE"}});
    Press("OPNIEUW");
    const auto label = [&](QAccessible::Role role, const QString& name) {
        const auto relations = Find(Window(), role, name)->relations(QAccessible::Label);
        return relations.size() == 1 ? relations.first().first->text(QAccessible::Name) : QString("none");
    };
    EXPECT_EQ(label(QAccessible::StaticText, "letter 1 van 3"), "letter 1 van 3: open");
    EXPECT_EQ(label(QAccessible::Graphic, "galg"), "0 van 13");
    Press("E");
    Press("X");
    EXPECT_EQ(label(QAccessible::StaticText, "letter 1 van 3"), "letter 1 van 3: E");
    EXPECT_EQ(label(QAccessible::StaticText, "letter 2 van 3"), "letter 2 van 3: open");
    EXPECT_EQ(label(QAccessible::Graphic, "galg"), "1 van 13");
    EXPECT_EQ(label(QAccessible::StaticText, "teller"), "1 van 13") << "the counter by the misses it counts";
    EXPECT_EQ(label(QAccessible::Button, "OPNIEUW"), "none") << "a caption without a name of its own";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Parts().Panel4)->text(QAccessible::Name), "letter 4");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Parts().Panel4)->state().invisible);
}

// Each thing that happens is told once, in Dutch, as the handler that made it happen finishes:
// the new game with where its place lies, hits, misses (also after a win), the word guessed, the
// lost game; keys before the first game, the banner's later ticks and the editor tell nothing.
// (The words go out through the screen reader's bus, which the tests under Xvfb listen to.)
TEST_F(Accessible, WhatHappensIsToldOnceByTheHandlerThatMadeIt)
{
    StartWith({{"EDE", 766, 380}}); // where the gazetteer puts Ede's marker
    std::vector<std::string> told;
    const NewsListener kept = InstallNewsListener([&](QWidget* window, const QString& words) {
        EXPECT_EQ(window, &Form());
        told.push_back(words.toStdString());
    });
    size_t before = 0;
    const auto once = [&](const char* what) {
        EXPECT_LE(told.size(), before + 1) << what << ": one handler, one piece of news";
        before = told.size();
    };
    const auto play = [&](const std::string& keys) {
        for (char key : keys) {
            ClickKeys(std::string(1, key));
            once("a key");
        }
    };
    play("QW"); // before the first game: misses on a hidden counter
    ClickOn(Parts().Image41);
    once("OPNIEUW");
    play("EXD");
    Wait(300); // the banner's first tick and a few more
    once("the banner's ticks");
    play("Z"); // a miss after the win still counts
    ClickOn(Parts().Image41);
    once("OPNIEUW");
    play("ABCFGHIJKLMNO");
    play("PQ"); // a lost game takes no more keys
    OpenEditor();
    Klaar();
    once("the editor");
    ClickOn(Parts().Image41);
    once("OPNIEUW");
    InstallNewsListener(kept);

    const std::string started = "Nieuw spel: 3 letters, in het midden, in Gelderland";
    std::vector<std::string> expected = {started, "Goed: E, 2 keer", "Fout: 1 van 13", "Goed: D, 1 keer",
                                         "EDE: GERADEN", "Fout: 2 van 13", started};
    for (int miss = 1; miss < 13; ++miss)
        expected.push_back("Fout: " + std::to_string(miss) + " van 13");
    expected.push_back("Fout: 13 van 13. Verloren, het was EDE");
    expected.push_back(started); // the same place again, the keys back
    EXPECT_EQ(told, expected);
}

// A name of one letter is told as one letter.
TEST_F(Accessible, ANewGameOfOneLetterSaysSo)
{
    StartWith({{"X", 766, 380}});
    std::vector<std::string> told;
    const NewsListener kept = InstallNewsListener([&](QWidget*, const QString& words) { told.push_back(words.toStdString()); });
    ClickOn(Parts().Image41);
    EXPECT_EQ(told, std::vector<std::string>{"Nieuw spel: 1 letter, in het midden, in Gelderland"});
}

// While a game runs the map says where its marker lies, as the news of the new game did; not
// before the first game, nor while the editor, which moves the marker, is open.
TEST_F(Accessible, TheMapSaysWhereItsMarkerLiesWhileAGameRuns)
{
    StartWith({{"DEN HAAG", 560, 368}});
    QAccessibleInterface* map = Find(Window(), QAccessible::Graphic, "kaart van Nederland");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->text(QAccessible::Description), "");
    ClickOn(Parts().Image41);
    EXPECT_EQ(map->text(QAccessible::Description), "in het westen, in Zuid-Holland");
    OpenEditor();
    EXPECT_EQ(map->text(QAccessible::Description), "");
    Klaar();
    EXPECT_EQ(map->text(QAccessible::Description), "in het westen, in Zuid-Holland");
}

TEST_F(Accessible, NothingTheEditorCoversCanBePressed)
{
    StartWith({{"EDE"}, {"ASSEN"}});
    OpenEditor();
    for (const char* covered : {"A", "Q", "Spatie", "OPNIEUW"}) {
        EXPECT_FALSE(Pressable(Button(covered))) << covered;
        EXPECT_TRUE(Button(covered)->actionInterface()->actionNames().isEmpty()) << covered;
    }
    EXPECT_TRUE(Pressable(Button("STOPPEN")));
    EXPECT_TRUE(Pressable(Button("KLAAR")));
    Do(Button("OPNIEUW"), QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(Parts().Panel1->Shown()) << "no new game under the editor";

    // The editor's fields keep Qt's objects, named by their labels.
    QAccessibleInterface* editor = Find(Window(), QAccessible::Pane, "Aanpassen invoeren nieuwe plaatsen");
    ASSERT_TRUE(editor);
    EXPECT_TRUE(Find(editor, QAccessible::EditableText, "Plaatsnaam"));
    EXPECT_TRUE(Find(editor, QAccessible::EditableText, "nummer"));
    EXPECT_TRUE(Find(editor, QAccessible::StaticText, "voorkomen!"));

    Press("KLAAR");
    EXPECT_FALSE(Parts().Panel16->Shown());
    EXPECT_TRUE(Pressable(Button("OPNIEUW")));
}

TEST_F(Accessible, APressThatFailsShowsItsMessage)
{
    StartWith({{"EDE"}});
    std::filesystem::remove(m_folder.Path("kaartnedplaatsen.bmp"));
    for (int k = 0; k < 3; ++k)
        Click({708 + 25 * k, 386});
    Press("AANPASSEN");
    EXPECT_EQ(m_errors.Texts(), std::vector<std::string>{"Cannot open file kaartnedplaatsen.bmp."});
    EXPECT_TRUE(Parts().Panel16->Shown()) << "the handler ran up to the failing step";
}

TEST_F(Accessible, TheSpinnerStepsAsItsArrowsDo)
{
    StartWith({{"EDE"}, {"ASSEN"}, {"GOES"}});
    OpenEditor();
    QAccessibleInterface* spinner = Find(Window(), QAccessible::SpinBox, "nummer");
    ASSERT_TRUE(spinner);
    QAccessibleValueInterface* value = spinner->valueInterface();
    EXPECT_EQ(value->currentValue(), 1);
    EXPECT_EQ(value->minimumValue(), 1);
    EXPECT_EQ(value->maximumValue(), 200);

    // The number rises with the down arrow; at 1 the up arrow changes nothing and runs nothing.
    Parts().Edit6->SetText("untouched");
    Do(spinner, QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(Parts().Edit6->Text(), "untouched");
    Do(spinner, QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(value->currentValue(), 2);
    EXPECT_EQ(Parts().Edit6->Text(), "2");
    EXPECT_EQ(Parts().Edit3->Text(), "ASSEN");

    value->setCurrentValue(4);
    QCoreApplication::processEvents();
    EXPECT_EQ(Parts().UpDown1->Position(), 4);
    EXPECT_EQ(Parts().Edit6->Text(), "4");
}
