// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A game brought to a state the way the program brings it there: a player
// loaded at a level, exercises opened and answered. Core only.

#include "core/common/activity.h"
#include "core/game/game.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace gamesteps {

// A player file at `level`, with no result yet.
inline QByteArray fileAtLevel(int level)
{
    return "Ton niveau :\n" + QByteArray::number(level) + "\nTes r\xc3\xa9sultats :\n";
}

// The player `name`, loaded from a file at `level`, the level applied: the
// game is set up as for a round of that level.
inline void loadAt(calimbra::Game &game, int level, const QString &name = QStringLiteral("Zoé"))
{
    game.choosePlayer(name, QFile::encodeName(name));
    game.loadPlayer(fileAtLevel(level));
    game.applyLevel();
}

// The exercise open is judged right: its number typed, or built and the
// thumb pressed.
inline void judgeRight(calimbra::Game &game)
{
    if (calimbra::activityRow(game.activite()).typed) {
        game.judgeTyped(QString::number(game.nombre()));
    } else {
        game.showStandard(game.nombre());
        game.judgePlacement();
    }
}

// The exercise open is judged wrong.
inline void judgeWrong(calimbra::Game &game)
{
    if (calimbra::activityRow(game.activite()).typed) {
        game.judgeTyped(QStringLiteral("99"));
    } else {
        game.showStandard(game.nombre() == 0 ? 1 : 0);
        game.judgePlacement();
    }
}

// `points` right answers in the round of the level set up, each on a new
// exercise after the pause of the one before.
inline void scorePoints(calimbra::Game &game, int points)
{
    for (int i = 0; i < points; ++i) {
        game.propose();
        judgeRight(game);
        game.validate(false);
        while (game.pausing())
            game.pauseTick();
    }
}

// Opens exercises of `activity` over min..max until one asks `n`, as a
// child meets that number sooner or later. Precondition: n is drawn there.
inline void openUntil(calimbra::Game &game, calimbra::Activity activity, int min, int max, int n)
{
    for (int tries = 0; tries < 1000; ++tries) {
        game.openExercise(activity, min, max);
        if (game.nombre() == n)
            return;
    }
    qFatal("no exercise asked %d", n);
}

} // namespace gamesteps
