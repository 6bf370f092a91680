// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The news is read from what the board shows, so it says what a sighted player sees happen.
#include "main_window/board_news.h"

#include "game/game_controller.h"
#include "platform/accessibility/accessible_news.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"

#include <algorithm>

namespace {

const QChar kOpen = '_';

// A miss counter's caption as the misses it stands for: "1" before the first, "X" at 13.
int Misses(const QString& counter) { return counter == "X" ? 13 : counter.toInt() - 1; }

QString KeyWord(QChar ch) { return ch == ' ' ? QString("spatie") : QString(ch); }

class Board : public AccessibleNews {
public:
    Board(const GameControls& game, const Panel* editor) : m_game(game), m_editor(editor) {}
    void Remember() override { m_before = SightOf(m_game, m_editor); }
    QString Tell() override { return BoardNews(m_before, SightOf(m_game, m_editor)); }

private:
    const GameControls& m_game;
    const Panel* m_editor;
    BoardSight m_before;
};

} // namespace

BoardSight SightOf(const GameControls& game, const Panel* editor)
{
    BoardSight sight;
    const BoardControls& board = game.Board;
    for (size_t k = 0; k < board.SlotPanels.size(); ++k)
        if (board.SlotPanels[k]->Shown())
            sight.letters += board.SlotLabels[k]->Caption();
    if (board.MissCounter->Shown())
        sight.counter = board.MissCounter->Caption();
    sight.banner = std::any_of(game.Banners.begin(), game.Banners.end(), [](const Label* l) { return l->Shown(); });
    sight.keysShown = int(std::count_if(game.KeyCaptions.begin(), game.KeyCaptions.end(),
                                        [](const Label* caption) { return caption->Shown(); }));
    sight.markerLeft = board.Marker->x();
    sight.markerTop = board.Marker->y();
    sight.editor = editor->Shown();
    return sight;
}

QString BoardNews(const BoardSight& before, const BoardSight& after)
{
    if (after == before || after.counter.isEmpty() || after.letters.isEmpty())
        return {};
    // A new game opens every slot and resets the counter; where the last game looked the same,
    // the keys come back or the marker moves to the new place (the editor moves it too).
    const bool fresh =
        after.counter == "1" && std::all_of(after.letters.begin(), after.letters.end(), [](QChar ch) { return ch == kOpen; });
    const bool moved = after.markerLeft != before.markerLeft || after.markerTop != before.markerTop;
    if (fresh && (before.counter != after.counter || before.letters != after.letters || after.keysShown > before.keysShown
                  || (moved && !before.editor && !after.editor)))
        return QString("Nieuw spel: %1 letters").arg(after.letters.size());
    if (after.counter != before.counter && !before.counter.isEmpty()) {
        const QString miss = QString("Fout: %1 van 13").arg(Misses(after.counter));
        if (after.counter == "X")
            return miss + QString(". Verloren, het was %1").arg(after.letters);
        return miss;
    }
    if (after.banner && !before.banner)
        return QString("%1: GERADEN").arg(after.letters);
    if (after.letters.size() == before.letters.size() && after.letters != before.letters) {
        int found = 0;
        QChar letter;
        for (int k = 0; k < after.letters.size(); ++k)
            if (after.letters.at(k) != before.letters.at(k)) {
                ++found;
                letter = after.letters.at(k);
            }
        return QString("Goed: %1, %2 keer").arg(KeyWord(letter)).arg(found);
    }
    return {};
}

void TellBoardNews(QWidget* form, const GameControls& game, const Panel* editor)
{
    SetAccessibleNews(form, std::make_unique<Board>(game, editor));
}
