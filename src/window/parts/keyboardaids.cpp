// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/keyboardaids.h"

#include "core/abacus/keysteps.h"
#include "core/exercises/digitkeys.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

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

EnterKey::EnterKey(TForm1 &form, QObject *owner) : QObject(owner), m_form(form)
{
    for (QPushButton *button : form.client->findChildren<QPushButton *>())
        button->installEventFilter(this);
    form.client->installEventFilter(this);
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
    if (watched == m_form.client) {
        for (QPushButton *button : m_form.client->findChildren<QPushButton *>())
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return true;
            }
    }
    return false;
}

// ---- CoveredFocus ----

CoveredFocus::CoveredFocus(TForm1 &form, QObject *owner) : QObject(owner), m_form(form)
{
    for (QWidget *w : form.client->findChildren<QWidget *>()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            m_designed.insert(w, w->focusPolicy());
            w->installEventFilter(this);
        }
    }
    for (QObject *child : form.client->children())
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
    while (top->parentWidget() && top->parentWidget() != m_form.client)
        top = top->parentWidget();
    const QObjectList &stack = m_form.client->children();   // bottom to top
    const qsizetype level = stack.indexOf(const_cast<QWidget *>(top));
    const QRect area(control->mapTo(m_form.client, QPoint(0, 0)), control->size());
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
    if (QWidget *focus = m_form.client->focusWidget(); focus && m_designed.contains(focus))
        if (QWidget *cover = coverOf(focus))
            focusFirstOf(cover);
    m_updating = false;
}

// The first control of the panel in the keyboard order that can take the
// focus; with none, the window keeps no focused control.
void CoveredFocus::focusFirstOf(QWidget *panel)
{
    QWidget *client = m_form.client;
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
            if (event->type() == QEvent::Show && !widget->isHidden() && m_form.client->isActiveWindow()
                && !m_form.client->focusWidget())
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

RepresenterKeys::RepresenterKeys(TForm1 &form, QObject *owner) : QObject(owner), m_form(form)
{
    form.client->installEventFilter(this);
    // A new number to build: the game area takes the focus, as the answer
    // field does for a number to read.
    connect(form.LabelAffichage1, &TLabel::captionChanged, this, [this] {
        if (representing() && m_form.client->isActiveWindow() && !m_form.Shape1->hasFocus())
            m_form.Shape1->setFocus(Qt::OtherFocusReason);
    });
}

bool RepresenterKeys::representing() const
{
    return m_form.game().boulesMobiles && !m_form.Image11->isHidden() && m_form.Fini->isHidden()
           && m_form.commence->isHidden() && m_form.Entree->isHidden();
}

// Keys reach the client area when the control with the focus did not take
// them (the game area takes none).
bool RepresenterKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_form.client || event->type() != QEvent::KeyPress || !representing())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QWidget *focus = m_form.client->focusWidget();
    const bool onGameArea = !focus || focus == m_form.Shape1;
    switch (key->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        step(+1);
        return true;
    case Qt::Key_Minus:
        step(-1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (!onGameArea)
            return false;
        step(+1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (!onGameArea)
            return false;
        step(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!onGameArea || !isEnter(key))
            return false;
        Q_EMIT m_form.Image11->clicked();   // the thumb, through its own handler
        return true;
    default:
        return false;
    }
}

void RepresenterKeys::step(int delta)
{
    const Abacus &abacus = m_form.game().abacus;
    const std::optional<GroupCounts> next = steppedGroups(abacus.typeBoulier, groupCounts(abacus), delta);
    if (!next)
        return;
    m_form.guarded([this, &next] {
        m_form.deplaceBoulesDroites(next->right);
        m_form.deplaceBoulesGauches(next->left);
    });
}
