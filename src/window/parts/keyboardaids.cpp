// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/keyboardaids.h"

#include "core/exercises/digitkeys.h"
#include "core/game/game.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace calimbra;

namespace {
bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace

// ---- AnswerDigits ----

AnswerDigits::AnswerDigits(QWidget *answerField, QObject *owner) : QObject(owner)
{
    answerField->installEventFilter(this);
}

// A key of a digit's place that types anything else is delivered again as
// that digit, to the same field and its other filters; the replacement
// types its digit and so passes here untouched. Shortcuts (Ctrl, Alt, Meta)
// keep their keys.
bool AnswerDigits::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const std::optional<int> digit = digitOfKeyCode(key->nativeScanCode());
    if (!digit)
        return false;
    const QString text(QChar(u'0' + *digit));
    if (key->text() == text)
        return false;
    QKeyEvent asDigit(QEvent::KeyPress, Qt::Key_0 + *digit, key->modifiers() & Qt::KeypadModifier,
                      key->nativeScanCode(), key->nativeVirtualKey(), key->nativeModifiers(), text,
                      key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(watched, &asDigit);
    return true;
}

// ---- EnterKey ----

EnterKey::EnterKey(QWidget *client, QObject *owner) : QObject(owner), m_client(client)
{
    for (QPushButton *button : client->findChildren<QPushButton *>())
        button->installEventFilter(this);
    client->installEventFilter(this);
}

bool EnterKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent *>(event)))
        return false;
    if (auto *button = qobject_cast<QPushButton *>(watched)) {
        if (!button->isEnabled())
            return false;
        button->click();
        return true;
    }
    // Reaching the client area, the key was taken by no control. (The area
    // is the root of every control, in the window or drawn by a smaller view.)
    if (watched == m_client) {
        for (QPushButton *button : m_client->findChildren<QPushButton *>())
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return true;
            }
    }
    return false;
}

// ---- CoveredFocus ----

CoveredFocus::CoveredFocus(QWidget *client, QObject *owner) : QObject(owner), m_client(client)
{
    for (QWidget *w : client->findChildren<QWidget *>()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            m_designed.insert(w, w->focusPolicy());
            w->installEventFilter(this);
        }
    }
    for (QObject *child : client->children())
        if (auto *panel = qobject_cast<TPanel *>(child)) {
            m_panels << panel;
            panel->installEventFilter(this);
        }
    auto *recheck = new QTimer(this);
    recheck->setSingleShot(true);
    recheck->setInterval(0);
    connect(recheck, &QTimer::timeout, this, &CoveredFocus::update);
    m_recheck = recheck;
    update();
}

QWidget *CoveredFocus::coverOf(const QWidget *control) const
{
    // The control's own panel (or itself) on the client area, and its place there.
    const QWidget *top = control;
    while (top->parentWidget() && top->parentWidget() != m_client)
        top = top->parentWidget();
    const QObjectList &stack = m_client->children();   // bottom to top
    const qsizetype level = stack.indexOf(const_cast<QWidget *>(top));
    const QRect area(control->mapTo(m_client, QPoint(0, 0)), control->size());
    QWidget *cover = nullptr;
    for (QWidget *panel : m_panels) {
        if (panel == top || panel->isHidden() || stack.indexOf(panel) < level)
            continue;
        if (panel->geometry().intersects(area)
            && (!cover || stack.indexOf(panel) > stack.indexOf(cover)))
            cover = panel;
    }
    return cover;
}

void CoveredFocus::update()
{
    if (m_updating)
        return;
    m_updating = true;
    for (auto it = m_designed.cbegin(); it != m_designed.cend(); ++it)
        it.key()->setFocusPolicy(coverOf(it.key()) ? Qt::NoFocus : it.value());
    if (QWidget *focus = m_client->focusWidget(); focus && m_designed.contains(focus))
        if (QWidget *cover = coverOf(focus))
            focusFirstOf(cover);
    m_updating = false;
}

// The first control of the panel in the keyboard order that can take the
// focus; with none, the window keeps no focused control.
void CoveredFocus::focusFirstOf(QWidget *panel)
{
    QWidget *client = m_client;
    for (QWidget *w = client->nextInFocusChain(); w && w != client; w = w->nextInFocusChain()) {
        if (panel->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(client)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    if (QWidget *focus = client->focusWidget(); focus && coverOf(focus))
        focus->clearFocus();
}

bool CoveredFocus::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        if (m_panels.contains(widget)) {
            update();
            // A panel shown while nothing has the focus offers its first control.
            if (event->type() == QEvent::Show && !widget->isHidden() && m_client->isActiveWindow()
                && !m_client->focusWidget())
                focusFirstOf(widget);
        }
        break;
    case QEvent::FocusIn:
        // Given the focus by the program while covered: passed on unless
        // the handler uncovers it.
        if (!m_updating && m_designed.contains(widget) && coverOf(widget))
            static_cast<QTimer *>(m_recheck)->start();
        break;
    default:
        break;
    }
    return false;
}

// ---- RepresenterKeys ----

RepresenterKeys::RepresenterKeys(Game &game, const RepresenterWidgets &widgets, QObject *owner)
    : QObject(owner), m_game(game), m_widgets(widgets)
{
    widgets.client->installEventFilter(this);
    // A new number to build, the learning mode opening on one, or another
    // abacus kind for it: the game area takes the focus, as the answer field
    // does for a number to read.
    connect(&game, &Game::exerciseShown, this, &RepresenterKeys::takeFocus);
    connect(&game, &Game::screenChanged, this, &RepresenterKeys::takeFocus);
    connect(&game, &Game::abacusChanged, this, [this] {
        if (m_game.abacus().typeBoulier != m_kind)
            takeFocus();
        m_kind = m_game.abacus().typeBoulier;
    });
}

void RepresenterKeys::takeFocus()
{
    if (m_game.piecesMove() && m_widgets.client->isActiveWindow() && !m_widgets.gameArea->hasFocus())
        m_widgets.gameArea->setFocus(Qt::OtherFocusReason);
}

// Keys reach the client area when the control with the focus did not take
// them (the game area takes none).
bool RepresenterKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widgets.client || event->type() != QEvent::KeyPress || !m_game.piecesMove())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QWidget *focus = m_widgets.client->focusWidget();
    const bool onGameArea = !focus || focus == m_widgets.gameArea;
    switch (key->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        m_game.stepPieces(+1);
        return true;
    case Qt::Key_Minus:
        m_game.stepPieces(-1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (!onGameArea)
            return false;
        m_game.stepPieces(+1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (!onGameArea)
            return false;
        m_game.stepPieces(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!onGameArea || !isEnter(key))
            return false;
        Q_EMIT m_widgets.thumb->clicked();   // the thumb, through its own handler
        return true;
    default:
        return false;
    }
}
