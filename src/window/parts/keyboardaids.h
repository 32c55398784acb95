// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <array>

class QKeyEvent;
class QWidget;
class TImage;
namespace calimbra {
class Game;
class ScreenReaderStatus;
}

// The keyboards of real classrooms. Each aid is an event filter of its own,
// made by the window with the controls it watches and owned by `owner`; none
// changes the game's rules, they only bring keys to what a mouse reaches.

// The answer field takes the ten keys of the top row and of the numeric
// keypad as their digits, recognised by their key code: without Shift on
// AZERTY, with Caps Lock, with Num Lock off. Every other key goes on as typed.
class AnswerDigits : public QObject
{
    Q_OBJECT
public:
    AnswerDigits(QWidget *answerField, QObject *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Enter (Return or the keypad's Enter) presses the focused push button, as
// Space does; an Enter that no control took presses the window's default
// button when it is shown and enabled.
class EnterKey : public QObject
{
    Q_OBJECT
public:
    // client: the window's client area, root of every control.
    EnterKey(QWidget *client, QObject *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_client;
};

// The keyboard focus never reaches a control that a panel of the window lies
// over (the answer field under the player choice, "Vérifier" under it too):
// such a control takes no focus while covered and gets back its designed
// focus policy when uncovered. A covered control that had the focus, or was
// given it and is still covered once the handler is over (a handler may give
// the focus before it hides the panel), passes it to the covering panel's
// first control; a panel shown
// while no control of the window has the focus gives it to its first one.
class CoveredFocus : public QObject
{
    Q_OBJECT
public:
    // client: the window's client area; its panels are its TPanel children.
    CoveredFocus(QWidget *client, QObject *owner);

    // The panel lying over the control, if any.
    QWidget *coverOf(const QWidget *control) const;

    // A control the screen on show has no use for (offered false) takes no
    // focus either, covered or not, until it is offered again.
    void setOffered(QWidget *control, bool offered);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();
    void focusFirstOf(QWidget *panel);

    QWidget *m_client;
    QHash<QWidget *, Qt::FocusPolicy> m_designed;   // every control that may take the focus
    QSet<QWidget *> m_notOffered;
    QList<QWidget *> m_panels;                      // the panels of the client area
    bool m_updating = false;
    QObject *m_recheck = nullptr;   // a zero-time single-shot timer
};

// What the keys of "Représenter" act on.
struct RepresenterWidgets
{
    QWidget *client = nullptr;     // the keys reach it when no control took them
    QWidget *gameArea = nullptr;   // the verdict frame behind the abacus
    TImage *thumb = nullptr;       // Enter plays it
};

// "Représenter" by keyboard, while the game lets the pieces move
// (Game::piecesMove): ← ↑ + = put one more ball against the violet stop,
// → ↓ − take one back, Enter or Space plays the thumb. The arrows and Enter act when
// the game area has the focus (or no control has it), so they keep their use
// on buttons (Space too); + = − act wherever the focus is. Each new number
// to build, the learning mode and another abacus kind give the game area the
// focus.
class RepresenterKeys : public QObject
{
    Q_OBJECT
public:
    RepresenterKeys(calimbra::Game &game, const RepresenterWidgets &widgets, QObject *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeFocus();

    calimbra::Game &m_game;
    RepresenterWidgets m_widgets;
    int m_kind = 0;   // the abacus kind last seen
};

namespace calimbra {

// The pieces of the abacus a blind child counts, one by one, in a reading
// exercise ("lire", "lire 2"): while a screen reader runs and such an
// exercise is on screen, Tab in the answer field goes to the first piece
// shown along the rod (the five-ball piece, or ball 1). The abacus is then
// one stop of the Tab order, as a list is: → ↓ go to the next piece, ← ↑ to
// the one before, Home and End to the ends; Tab leaves the abacus for the
// control after the answer field, Shift+Tab and Escape go back to the
// answer field, and Enter goes back to it and presses Enter there (a digit
// typed on a piece goes to the field: see ScreenReaderKeys). Nothing moves:
// the piece's name says its number and whether it is active, and the child
// counts.
struct ExplorerWidgets
{
    QWidget *answerField = nullptr;
    QWidget *fivePiece = nullptr;
    std::array<QWidget *, 10> balls{};
};

class AbacusExplorer : public QObject
{
    Q_OBJECT
public:
    AbacusExplorer(const Game &game, const ScreenReaderStatus &screenReader, const ExplorerWidgets &widgets,
                   QObject *owner);

    // The pieces along the rod, left to right (the five-ball piece first).
    QList<QWidget *> pieces() const;
    // The pieces may take the focus now.
    bool exploring() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();
    void goTo(QWidget *piece);
    void leaveForward();

    const Game &m_game;
    const ScreenReaderStatus &m_screenReader;
    ExplorerWidgets m_widgets;
};

// While a screen reader runs, the keys it must not take or hear: before the
// accessibility bridge hands a key to the screen reader, this filter of the
// whole application (kept the first one) takes
// - every key while a sentence must be heard whole (ScreenReader::mustBeHeard:
//   the end of a round), so that no key cuts it and none acts on the screen
//   before it is heard;
// - a digit's key (top row or keypad, Num Lock on or off: digitOfKeyCode) in
//   the answer field or on a piece being explored: it goes to the answer
//   field as its digit, and the screen reader, which never saw the key,
//   says the field's new value (the announcer) rather than the key's symbol
//   ("e accent grave") or a command of its own (the keypad's review keys);
// - the keypad's + and − while the pieces move ("Représenter"), which then
//   act as + and −.
// Without a screen reader every key goes its usual way.
class ScreenReaderKeys : public QObject
{
    Q_OBJECT
public:
    ScreenReaderKeys(const Game &game, const ScreenReaderStatus &screenReader, QWidget *client, QWidget *answerField,
                     const AbacusExplorer &explorer, QObject *owner);
    ~ScreenReaderKeys() override;

    // No key reaches the screen reader or the window for `ms`.
    void holdFor(int ms);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts this filter first again: the bridge installs its own each time the
    // screen reader asks for events, in front of the filters already there.
    void takeFirstTurn();
    bool take(QKeyEvent *key);

    const Game &m_game;
    const ScreenReaderStatus &m_screenReader;
    QWidget *m_client;
    QWidget *m_answerField;
    const AbacusExplorer &m_explorer;
    QElapsedTimer m_clock;
    qint64 m_holdUntil = 0;
    QSet<quint32> m_taken;   // the native codes of keys pressed and taken: their release is taken too
};

} // namespace calimbra
