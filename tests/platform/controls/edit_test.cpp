// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The edit field in a shown window: one change per typed key, capitals, refused characters,
// pasting, and no change for the text it already holds; and a field not shown yet, which holds
// its text all the same and has no line edit yet.
#include "platform/controls/edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class EditField : public testing::Test {
protected:
    void SetUp() override
    {
        m_window.resize(240, 80);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_window.activateWindow();
        m_name->setFocus();
        m_name->SetOnChange([this] {
            ++m_changes;
            m_seen.push_back(m_name->Text());
        });
    }
    // One key as the keyboard delivers it to the window, whatever its character.
    void Type(const QString& character)
    {
        QTest::sendKeyEvent(QTest::Click, m_window.windowHandle(), Qt::Key_unknown, character, Qt::NoModifier);
    }
    void Keys(const char* typed)
    {
        for (const char* key = typed; *key; ++key)
            QTest::keyClick(m_window.windowHandle(), *key);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_window.windowHandle(), key, modifiers);
    }

    QWidget m_window;
    Edit* m_name = new Edit(&m_window, {12, 12, 205, 21}, CharCase::Upper);
    int m_changes = 0;
    QStringList m_seen;
};

} // namespace

TEST_F(EditField, EachTypedKeyIsOneChangeInCapitals)
{
    Keys("ede");
    EXPECT_EQ(m_name->Text(), "EDE");
    EXPECT_EQ(m_changes, 3);
    EXPECT_EQ(m_seen, QStringList({"E", "ED", "EDE"})) << "each change sees the rewritten text";
}

TEST_F(EditField, TypedCharactersBecomeCapitalsOrStayOut)
{
    struct Case {
        const char* typed; // UTF-8
        const char* shown; // UTF-8
        int changes;
    };
    const Case cases[] = {
        {"é", "É", 1}, {"ÿ", "Ÿ", 1}, {"š", "Š", 1}, {"ß", "ß", 1}, {"µ", "µ", 1}, {"€", "€", 1},
        {"ł", "", 0},  // not in the code page: the key does nothing
        {"\x07", "", 0}, // a control character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_name->SetText("");
        m_changes = 0;
        Type(QString::fromUtf8(c.typed));
        EXPECT_EQ(m_name->Text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(m_changes, c.changes);
    }
}

TEST_F(EditField, ARefusedCharacterLeavesTheCursorWhereItWas)
{
    Keys("ac");
    Key(Qt::Key_Left);
    Type(QString::fromUtf8("ł"));
    Keys("b");
    EXPECT_EQ(m_name->Text(), "ABC");
    EXPECT_EQ(m_changes, 3);
}

TEST_F(EditField, PastedTextComesInCapitalsAsOneChange)
{
    QGuiApplication::clipboard()->setText(QString::fromUtf8("den\thaag łódź"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_name->Text(), QString::fromUtf8("DENHAAG ÓD")); // ł and ź (capital Ź) are not in the page
    EXPECT_EQ(m_changes, 1);
}

TEST_F(EditField, SettingTheTextItHoldsIsNoChange)
{
    m_name->SetText("ASSEN");
    EXPECT_EQ(m_changes, 1);
    m_name->SetText("ASSEN");
    EXPECT_EQ(m_changes, 1);
    m_name->SetText("assen"); // held as ASSEN already
    EXPECT_EQ(m_changes, 1);
    m_name->SetText("");
    EXPECT_EQ(m_changes, 2);
}

TEST_F(EditField, AFieldAsTypedKeepsTheCase)
{
    Edit* number = new Edit(&m_window, {12, 40, 41, 21}, CharCase::AsTyped);
    int changes = 0;
    number->SetOnChange([&changes] { ++changes; });
    number->show();
    number->setFocus();
    Keys("ab");
    EXPECT_EQ(number->Text(), "ab");
    EXPECT_EQ(changes, 2);
}

// A field that has not been shown yet holds its text, rewritten and with its change events, and
// shows it once it is shown.
TEST(HiddenField, KeepsItsTextUntilShown)
{
    QWidget window;
    window.resize(240, 80);
    auto* name = new Edit(&window, {12, 12, 205, 21}, CharCase::Upper);
    name->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int changes = 0;
    name->SetOnChange([&changes] { ++changes; });
    name->SetText(QString::fromUtf8("den haag łódź"));
    EXPECT_EQ(name->Text(), QString::fromUtf8("DEN HAAG ÓD"));
    name->SetText(QString::fromUtf8("Den Haag ód")); // held so already
    name->SetText("");
    EXPECT_EQ(changes, 2);
    name->SetText("ede");
    EXPECT_FALSE(name->Line()) << "no line edit is made for a field not yet shown";

    name->show();
    ASSERT_TRUE(name->Line());
    EXPECT_TRUE(name->Line()->isVisible());
    EXPECT_EQ(name->Line()->text(), "EDE");
    EXPECT_EQ(name->Line()->geometry(), name->geometry()) << "the line edit lies in the field's place";
    EXPECT_EQ(changes, 3) << "showing the text it holds is no change";
    name->hide();
    EXPECT_FALSE(name->Line()->isVisible()) << "hiding the field hides its line edit";
}
