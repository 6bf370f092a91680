// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every question a screen reader can ask every accessible object answers at once and within the
// object's text: each text call for every kind of piece and every offset from before the start
// to past the end, the value, the actions and the component. A watchdog ends the run, naming
// the call, should one of them not return.
#include "tests/support/window_fixture.h"

#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"

#include <QAccessible>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

namespace {

// Ends the process if one call takes longer than a generous bound: a frozen call would
// otherwise stop the test for good, and with it the name of what froze.
class HangGuard {
public:
    HangGuard()
        : m_thread([this] {
              std::unique_lock lock(m_mutex);
              std::uint64_t seen = m_calls;
              while (!m_done) {
                  if (m_wake.wait_for(lock, std::chrono::seconds(20)) == std::cv_status::timeout && !m_done
                      && seen == m_calls) {
                      std::fprintf(stderr, "FROZEN: %s did not return\n", m_current.c_str());
                      std::abort();
                  }
                  seen = m_calls;
              }
          })
    {
    }
    ~HangGuard()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    void Calling(const std::string& call)
    {
        std::lock_guard lock(m_mutex);
        m_current = call;
        ++m_calls;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_current;
    std::uint64_t m_calls = 0;
    bool m_done = false;
    std::thread m_thread;
};

const QAccessible::TextBoundaryType kBoundaries[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                                     QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                                     QAccessible::LineBoundary,     QAccessible::NoBoundary};

using TextCall = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
struct NamedTextCall {
    const char* name;
    TextCall call;
};
const NamedTextCall kTextCalls[] = {{"textBeforeOffset", &QAccessibleTextInterface::textBeforeOffset},
                                    {"textAtOffset", &QAccessibleTextInterface::textAtOffset},
                                    {"textAfterOffset", &QAccessibleTextInterface::textAfterOffset}};

class AccessibleQueries : public WindowTest {
protected:
    QAccessibleInterface* Window() { return QAccessible::queryAccessibleInterface(&Form()); }

    // Every object a client can meet: the window's tree, and the parts that answer for their whole.
    std::vector<QAccessibleInterface*> Objects()
    {
        std::vector<QAccessibleInterface*> objects;
        std::set<QAccessibleInterface*> seen;
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* object) {
            if (!object || !seen.insert(object).second)
                return;
            objects.push_back(object);
            for (int k = 0; k < object->childCount(); ++k)
                walk(object->child(k));
        };
        walk(Window());
        for (QWidget* widget : Form().findChildren<QWidget*>())
            walk(QAccessible::queryAccessibleInterface(widget));
        return objects;
    }

    static std::string Describe(QAccessibleInterface* object)
    {
        return QString("%1 %2").arg(object->role()).arg(object->text(QAccessible::Name)).toStdString();
    }

    // The pieces of text one call returns lie within the text and are the text between their ends.
    void AskText(QAccessibleInterface* object)
    {
        QAccessibleTextInterface* text = object->textInterface();
        if (!text)
            return;
        const std::string who = Describe(object);
        m_guard.Calling(who + " characterCount");
        const int count = text->characterCount();
        const QString whole = text->text(0, count);
        ASSERT_EQ(whole.size(), count) << who;
        for (const NamedTextCall& call : kTextCalls)
            for (QAccessible::TextBoundaryType boundary : kBoundaries)
                for (int offset = -1; offset <= count + 1; ++offset) {
                    m_guard.Calling(who + " " + call.name + " at " + std::to_string(offset) + " by "
                                    + std::to_string(boundary));
                    int start = -7, end = -7;
                    const QString piece = (text->*call.call)(offset, boundary, &start, &end);
                    const std::string where = who + " " + call.name + "(" + std::to_string(offset) + ", "
                                              + std::to_string(boundary) + ")";
                    if (start == -1 && end == -1) { // Qt's way of saying there is no such piece
                        EXPECT_EQ(piece, "") << where;
                        continue;
                    }
                    ASSERT_TRUE(0 <= start && start <= end && end <= count) << where << ": " << start << ".." << end;
                    EXPECT_EQ(piece, whole.mid(start, end - start)) << where;
                }
        for (int offset = -1; offset <= count + 1; ++offset) {
            m_guard.Calling(who + " characterRect, attributes, text at " + std::to_string(offset));
            (void)text->characterRect(offset);
            int start = 0, end = 0;
            (void)text->attributes(offset, &start, &end);
            EXPECT_EQ(text->text(offset, count + 1).size() <= count + 1, true) << who;
        }
        m_guard.Calling(who + " selection, caret, point");
        (void)text->selectionCount();
        (void)text->cursorPosition();
        (void)text->offsetAtPoint(object->rect().center());
        int start = 0, end = 0;
        text->selection(0, &start, &end);
    }

    void AskTheRest(QAccessibleInterface* object)
    {
        const std::string who = Describe(object);
        m_guard.Calling(who + " texts, state, relations");
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                       QAccessible::Help, QAccessible::Accelerator})
            (void)object->text(kind);
        (void)object->state();
        (void)object->relations();
        (void)object->parent();
        m_guard.Calling(who + " component");
        const QRect box = object->rect();
        for (const QPoint at : {box.topLeft(), box.center(), box.bottomRight(), QPoint(-5, -5)})
            (void)object->childAt(at.x(), at.y());
        if (QAccessibleValueInterface* value = object->valueInterface()) {
            m_guard.Calling(who + " value");
            (void)value->currentValue();
            (void)value->minimumValue();
            (void)value->maximumValue();
            (void)value->minimumStepSize();
        }
        if (QAccessibleActionInterface* actions = object->actionInterface()) {
            m_guard.Calling(who + " actions");
            for (const QString& action : actions->actionNames()) {
                (void)actions->localizedActionName(action);
                (void)actions->localizedActionDescription(action);
                (void)actions->keyBindingsForAction(action);
            }
        }
    }

    void AskEverything()
    {
        const std::vector<QAccessibleInterface*> objects = Objects();
        ASSERT_GT(objects.size(), 40u);
        for (QAccessibleInterface* object : objects) {
            AskText(object);
            AskTheRest(object);
        }
    }

    HangGuard m_guard;
};

} // namespace

// Through a game won, one lost and the open editor with a name of its own, so that every text a
// control can show is asked: "_" and letters in the slots, the counter's numbers and "X", the
// banner, an underscore and a space in the name field.
TEST_F(AccessibleQueries, EveryObjectAnswersEveryCallAtEveryOffset)
{
    StartWith({{"DEN HAAG"}, {"EDE"}});
    AskEverything();
    ClickOn(Parts().Image41);
    AskEverything();
    ClickKeys("DENHAG ");
    Wait(300);
    ASSERT_TRUE(Parts().Label55->Shown());
    AskEverything();
    ClickOn(Parts().Image41);
    ClickKeys("QWRTYUIOPS");
    AskEverything();
    ClickKeys("FJK");
    ASSERT_EQ(Parts().Label56->Caption(), "X");
    AskEverything();
    OpenEditor();
    ClickOn(Parts().Edit3);
    TypeText("_ A_");
    AskEverything();
    EXPECT_TRUE(m_errors.Texts().empty());
}
