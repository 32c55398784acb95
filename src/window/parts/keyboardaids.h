// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;
class TImage;
namespace calimbra {
class Game;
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();
    void focusFirstOf(QWidget *panel);

    QWidget *m_client;
    QHash<QWidget *, Qt::FocusPolicy> m_designed;   // every control that may take the focus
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
// → ↓ − take one back, Enter plays the thumb. The arrows and Enter act when
// the game area has the focus (or no control has it), so they keep their use
// on buttons; + = − act wherever the focus is. Each new number to build, the
// learning mode and another abacus kind give the game area the focus.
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
