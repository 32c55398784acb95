// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/activity.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QAccessibleInterface;
class QTimer;
class QWidget;

namespace calimbra {

class Game;

// The controls a screen reader is told about.
struct ScreenReaderWidgets
{
    QWidget *client = nullptr;     // the announcer is made on it
    QWidget *gameArea = nullptr;   // the verdict frame behind the abacus
    std::array<QWidget *, 10> balls{};
    QWidget *fivePiece = nullptr;
    QWidget *thumb = nullptr;
    QWidget *gauge = nullptr;
    QWidget *bigNumber = nullptr;  // the number to build
};

// What a screen reader (Orca, through AT-SPI) gets of the game, learnt from
// the game's signals and accessors.
// - The pictures say what they are: each ball and the five-ball piece is an
//   item named by its number and state ("Boule 3, active"), which a screen
//   reader may press; the thumb is a button; the gauge is a progress bar of
//   the time left whose name gives the score (its value is not sent as it
//   changes: the time left is said in words at a few moments).
// - The number to build is in the big number's name while it is shown; the
//   instruction is the game area's description; the game area's name says
//   the verdict once the answer is checked (never the answer itself).
// - What the child must hear is said by the announcer: a notification in a
//   status bar, which Orca speaks wherever the focus is, without a role word.
//   All that changed during one handler makes one sentence, said once the
//   handler is over:
//   * the screen: the player choice, the level and activity with "Commencer",
//     the learning mode, the end of a round (the verdict first, with the
//     points);
//   * each exercise: the question, or the number to build; the first of a
//     round with its instruction;
//   * the answer: each digit typed (the field's new value), the verdict when
//     it is checked — a right answer said with the points and the next
//     question, after the pause between them;
//   * the balls placed while building; a new player registered;
//   * the time left, at 30 and 10 seconds, when nothing else is being said.
class ScreenReader : public QObject
{
    Q_OBJECT
public:
    ScreenReader(const Game &game, const ScreenReaderWidgets &widgets, QObject *owner);

    // The announcer: its accessible name is the last sentence told.
    QWidget *announcer() const { return m_announcer; }
    // The accessibility of the window's own pictures and of the announcer;
    // installed once per program by the first ScreenReader.
    static QAccessibleInterface *accessibleFactory(const QString &className, QObject *object);
    // About how long a screen reader takes to say `text` at its usual pace, in ms.
    static int speakingMs(const QString &text);

Q_SIGNALS:
    // A sentence was told that the child must hear whole (the end of a
    // round): for `ms` no key should reach the screen reader, which would
    // cut it, nor the window, where it would act before it is heard.
    void mustBeHeard(int ms);
    // A sentence was given to the screen reader through the announcer.
    void told(const QString &sentence);

private:
    void changed();   // something to tell: told once the handler is over
    void tell();
    void say(const QString &sentence);
    void sayTimeLeft();
    void showPieces();
    void showGauge();
    void showNames();
    QString exerciseSentence() const;

    const Game &m_game;
    ScreenReaderWidgets m_widgets;
    QWidget *m_announcer;
    QTimer *m_settle;     // a zero-time single-shot timer
    QTimer *m_later;      // the time left, once the sentence before is heard
    QElapsedTimer m_clock;
    qint64 m_heardAt = 0; // when the last sentence is likely heard whole (m_clock ms)

    // What happened since the last sentence.
    bool m_screenChanged = false;
    bool m_levelChanged = false;
    std::optional<Activity> m_exercise;   // a new exercise
    bool m_roundStarting = false;         // ... the first of its round
    QString m_typed;                      // the value typed, when a digit was added
    QString m_verdict;                    // a verdict said at once
    QString m_registered;
    QString m_roundVerdict;               // the end-of-round panel's verdict, with the points

    // What was last told.
    QString m_held;       // a right answer's verdict, said with the next exercise
    bool m_checked = false;   // the answer of the exercise on screen was checked
    int m_balls = 0;
    int m_typedLength = 0;
    int m_timeToldAt = -1;  // the seconds left last said
};

} // namespace calimbra
