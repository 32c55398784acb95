// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <array>

class QAccessibleInterface;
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
// - The pictures say what they are: each ball and the five-ball piece is a
//   toggle button, pressed when active, that a screen reader can press; the
//   thumb is a button; the gauge is a progress bar whose value is the time
//   left in hundredths of the round and whose name gives the score.
// - The number to build is in the big number's name ("Nombre à représenter :
//   7"), the instruction is the game area's description, read with it when it
//   gets the focus; the game area's name says the verdict.
// - Changes are told with Qt's accessibility events: name changes of the
//   pieces, the verdict frame and the big number, a state change (pressed)
//   of a piece, a value change of the gauge, an alert on the verdict frame.
//   Screen readers speak name and state changes of the focused control only,
//   so what the child must hear (the verdict, the score, the balls placed,
//   the new number, the end of the round) is also spoken by the announcer, a
//   notification that shows its new text: the role and event Orca speaks
//   wherever the focus is.
// A change seen during a handler is told once the handler is over, all
// changes of one handler in one sentence.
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

private:
    void changed();   // something shown changed: told once the handler is over
    void tell();
    void showPieces();
    void showGauge();
    void showNames();

    const Game &m_game;
    ScreenReaderWidgets m_widgets;
    QWidget *m_announcer;
    QObject *m_settle;    // a zero-time single-shot timer
    // What was last told.
    quint32 m_verdict;
    int m_points = 0;
    int m_balls = 0;
    QString m_number;
    bool m_finished = false;
    QString m_roundVerdict;   // the end-of-round panel's text
};

} // namespace calimbra
