// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The news's words, one sentence for each kind of event.
#include "main_window/game_news.h"

#include "main_window/map_clue.h"
#include "platform/code_page/text_code_page.h"

namespace {

// A space on its own gives a screen reader nothing to say, so it gets a word; any other byte is
// converted as a one-character Windows-1252 text.
QString KeyWord(char ch) { return ch == ' ' ? QString("spatie") : FromWindows1252(std::string(1, ch)); }

// Shared by the plain miss and the losing one, so both tell the count in the same words.
QString Miss(int misses) { return QString("Fout: %1 van %2").arg(misses).arg(kMostMisses); }

} // namespace

QString GameNews(const GameEvent& event, const GameState& state)
{
    if (state.CurrentPlace == 0)
        return {};
    switch (event.kind) {
    case GameEvent::Kind::None:
        return {};
    case GameEvent::Kind::NewGame: {
        const QString started = QString("Nieuw spel: %1 %2").arg(event.count).arg(event.count == 1 ? "letter" : "letters");
        const QString clue = MapClue(event.markerLeft, event.markerTop, state.CurrentWord);
        // The clue is empty for a marker off the country, or when both its parts share a word with
        // the name; the comma then goes too.
        return clue.isEmpty() ? started : started + ", " + clue;
    }
    case GameEvent::Kind::Hit:
        return QString("Goed: %1, %2 keer").arg(KeyWord(event.character)).arg(event.count);
    case GameEvent::Kind::Miss:
        return Miss(event.count);
    case GameEvent::Kind::Lost:
        return Miss(event.count) + QString(". Verloren, het was %1").arg(FromWindows1252(event.word));
    case GameEvent::Kind::WordComplete:
        return QString("%1: GERADEN").arg(FromWindows1252(event.word));
    }
    // Reached only by a value outside the cases above; without a default, compilers can warn about
    // a new kind left unhandled.
    return {};
}
