// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/keyboardaids.h"

#include "core/exercises/digitkeys.h"
#include "core/game/game.h"
#include "window/parts/screenreaderstatus.h"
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

void CoveredFocus::setOffered(QWidget *control, bool offered)
{
    if (offered == !m_notOffered.contains(control))
        return;
    if (offered)
        m_notOffered.remove(control);
    else
        m_notOffered.insert(control);
    update();
}

void CoveredFocus::update()
{
    if (m_updating)
        return;
    m_updating = true;
    for (auto it = m_designed.cbegin(); it != m_designed.cend(); ++it)
        it.key()->setFocusPolicy(coverOf(it.key()) || m_notOffered.contains(it.key()) ? Qt::NoFocus : it.value());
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
    case Qt::Key_Space:
        if (!onGameArea || (key->key() != Qt::Key_Space && !isEnter(key)))
            return false;
        Q_EMIT m_widgets.thumb->clicked();   // the thumb, through its own handler
        return true;
    default:
        return false;
    }
}

// ---- AbacusExplorer ----

namespace calimbra {

AbacusExplorer::AbacusExplorer(const Game &game, const ScreenReaderStatus &screenReader,
                               const ExplorerWidgets &widgets, QObject *owner)
    : QObject(owner), m_game(game), m_screenReader(screenReader), m_widgets(widgets)
{
    widgets.answerField->installEventFilter(this);
    for (QWidget *piece : pieces())
        piece->installEventFilter(this);
    connect(&game, &Game::screenChanged, this, &AbacusExplorer::update);
    connect(&game, &Game::exerciseShown, this, &AbacusExplorer::update);
    connect(&screenReader, &ScreenReaderStatus::runningChanged, this, &AbacusExplorer::update);
}

QList<QWidget *> AbacusExplorer::pieces() const
{
    QList<QWidget *> along{m_widgets.fivePiece};
    for (QWidget *ball : m_widgets.balls)
        along << ball;
    return along;
}

bool AbacusExplorer::exploring() const
{
    const Game::Screen screen = m_game.screen();
    const std::optional<Activity> shown = m_game.shownActivity();
    return m_screenReader.running() && (screen == Game::Screen::Playing || screen == Game::Screen::Learning) && shown
           && activityRow(*shown).typed;
}

void AbacusExplorer::update()
{
    const bool on = exploring();
    bool hadFocus = false;
    for (QWidget *piece : pieces()) {
        hadFocus = hadFocus || piece->hasFocus();
        // Focusable, as a screen reader must see them, but out of the
        // window's Tab order: only the answer field's Tab leads in.
        piece->setFocusPolicy(on ? Qt::ClickFocus : Qt::NoFocus);
    }
    // The focus never stays on a piece that is no longer explored.
    if (!on && hadFocus) {
        if (m_widgets.answerField->isVisible() && m_widgets.answerField->isEnabled())
            m_widgets.answerField->setFocus(Qt::OtherFocusReason);
        else if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
    }
}

void AbacusExplorer::goTo(QWidget *piece)
{
    if (piece)
        piece->setFocus(Qt::TabFocusReason);
}

// The window's own Tab order goes on after the answer field: the controls
// after the abacus ("Sortie", the abacus kinds) stay one Tab away.
void AbacusExplorer::leaveForward()
{
    const QList<QWidget *> along = pieces();
    for (QWidget *w = m_widgets.answerField->nextInFocusChain(); w && w != m_widgets.answerField;
         w = w->nextInFocusChain()) {
        if (along.contains(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled())
            continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
    m_widgets.answerField->setFocus(Qt::TabFocusReason);
}

bool AbacusExplorer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !exploring())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    QList<QWidget *> shown;
    for (QWidget *piece : pieces())
        if (piece->isVisible())
            shown << piece;
    if (shown.isEmpty())
        return false;
    // Tab from the answer field goes to the first piece along the rod.
    if (watched == m_widgets.answerField) {
        if (key->key() != Qt::Key_Tab || key->modifiers() & Qt::ShiftModifier)
            return false;
        goTo(shown.first());
        return true;
    }
    const qsizetype here = shown.indexOf(static_cast<QWidget *>(watched));
    if (here < 0)
        return false;
    // The abacus is one stop of the Tab order, as a list is: Tab leaves it
    // for the control after the answer field, Shift+Tab goes back to the
    // field; the arrows move inside.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        if (key->key() == Qt::Key_Backtab || key->modifiers() & Qt::ShiftModifier)
            m_widgets.answerField->setFocus(Qt::BacktabFocusReason);
        else
            leaveForward();
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        goTo(here > 0 ? shown[here - 1] : nullptr);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        goTo(here + 1 < shown.size() ? shown[here + 1] : nullptr);
        return true;
    case Qt::Key_Home:
        goTo(shown.first());
        return true;
    case Qt::Key_End:
        goTo(shown.last());
        return true;
    case Qt::Key_Escape:
        m_widgets.answerField->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        m_widgets.answerField->setFocus(Qt::OtherFocusReason);
        QKeyEvent enter(QEvent::KeyPress, key->key(), key->modifiers(), QStringLiteral("\r"));
        QCoreApplication::sendEvent(m_widgets.answerField, &enter);
        return true;
    }
    default:
        return false;
    }
}

// ---- ScreenReaderKeys ----

ScreenReaderKeys::ScreenReaderKeys(const Game &game, const ScreenReaderStatus &screenReader, QWidget *client,
                                   QWidget *answerField, const AbacusExplorer &explorer, QObject *owner)
    : QObject(owner), m_game(game), m_screenReader(screenReader), m_client(client), m_answerField(answerField),
      m_explorer(explorer)
{
    m_clock.start();
    connect(&screenReader, &ScreenReaderStatus::runningChanged, this, [this](bool running) {
        if (running)
            takeFirstTurn();
        else
            qApp->removeEventFilter(this);
    });
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (m_screenReader.running())
            takeFirstTurn();
    });
}

ScreenReaderKeys::~ScreenReaderKeys()
{
    qApp->removeEventFilter(this);
}

void ScreenReaderKeys::takeFirstTurn()
{
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
}

void ScreenReaderKeys::holdFor(int ms)
{
    m_holdUntil = std::max(m_holdUntil, m_clock.elapsed() + ms);
    if (m_screenReader.running())
        takeFirstTurn();
}

bool ScreenReaderKeys::eventFilter(QObject *, QEvent *event)
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !event->spontaneous()
        || !m_screenReader.running())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::KeyRelease)
        return m_taken.remove(key->nativeScanCode());
    if (!take(key))
        return false;
    m_taken.insert(key->nativeScanCode());
    return true;
}

// True when the key press is taken (and given where it belongs, if anywhere).
bool ScreenReaderKeys::take(QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return false;
    default:
        break;
    }
    if (m_clock.elapsed() < m_holdUntil)
        return true;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != m_client->window())
        return false;
    const quint32 code = key->nativeScanCode();
    if (const std::optional<int> digit = digitOfKeyCode(code);
        digit && (focus == m_answerField || m_explorer.pieces().contains(focus))) {
        if (focus != m_answerField)
            m_answerField->setFocus(Qt::OtherFocusReason);
        QKeyEvent asDigit(QEvent::KeyPress, Qt::Key_0 + *digit, key->modifiers() & Qt::KeypadModifier, code,
                          key->nativeVirtualKey(), key->nativeModifiers(), QString(QChar(u'0' + *digit)));
        QCoreApplication::sendEvent(m_answerField, &asDigit);
        return true;
    }
    // The keypad's + and −.
    constexpr quint32 keypadPlus = 86, keypadMinus = 82;
    if ((code == keypadPlus || code == keypadMinus) && m_game.piecesMove()) {
        QKeyEvent sign(QEvent::KeyPress, code == keypadPlus ? Qt::Key_Plus : Qt::Key_Minus, Qt::KeypadModifier,
                       code, key->nativeVirtualKey(), key->nativeModifiers(),
                       code == keypadPlus ? QStringLiteral("+") : QStringLiteral("-"));
        QCoreApplication::sendEvent(m_client, &sign);
        return true;
    }
    return false;
}

} // namespace calimbra
