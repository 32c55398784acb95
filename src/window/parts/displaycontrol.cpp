// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/displaycontrol.h"

#include "window/parts/backdrop.h"
#include "window/parts/drawingfactor.h"
#include "window/parts/shrunkview.h"
#include "window/parts/windowdrag.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>

namespace calimbra::display {

DisplayControl::DisplayControl(QMainWindow *window, const QColor &background, const DisplayMenu &menu)
    : QObject(window), m_window(window), m_menu(menu), m_drag(new WindowDrag(window)),
      m_backdrop(std::make_unique<Backdrop>(background))
{
    setObjectName(QStringLiteral("DisplayControl"));
    connect(m_backdrop.get(), &Backdrop::pressed, this, &DisplayControl::raiseWindow);
    window->installEventFilter(this);

    // triggered(), not toggled(): the program's own setChecked() calls below
    // only show a choice, they do not make it again.
    connect(m_menu.backdrop, &QAction::triggered, this, &DisplayControl::setBackdrop);
    connect(m_menu.movable, &QAction::triggered, this, &DisplayControl::setMovable);
    connect(m_menu.normal, &QAction::triggered, this, [this] { setSize(Size::Normal); });
    connect(m_menu.large, &QAction::triggered, this, [this] { setSize(Size::Large); });
    connect(m_menu.fitScreen, &QAction::triggered, this, [this] { setSize(Size::FitScreen); });
    showChoices();
}

DisplayControl::~DisplayControl() = default;

void DisplayControl::rememberIn(QSettings *settings)
{
    settings->setParent(this);
    m_settings = settings;
    m_choices = readChoices(*settings);
    showChoices();
    if (m_shown) {
        applyBackdrop();
        applyDrag();
    }
}

void DisplayControl::showWindow()
{
    QScreen *screen = m_window->screen();
    const auto area = [this, screen] {
        return m_choices.backdrop ? screen->geometry() : screen->availableGeometry();
    };
    const QSize game = m_window->centralWidget()->size();
    const Placement fit = place(area(), game, m_window->height() - game.height(), m_choices.size);
    if (fit.factor > 1.0 && setDrawingFactor(fit.factor))
        m_factor = fit.factor;
    if (fit.factor < 1.0)
        shrink(fit.factor);
    // The screen is now measured at the window's factor.
    m_window->move(centredInside(area(), m_window->frameGeometry().size()));
    m_shown = true;
    if (m_choices.backdrop)
        applyBackdrop();   // shows the window too, above the backdrop
    else
        m_window->show();
    applyDrag();
    // A screen that changes its resolution or its panels keeps the window on it.
    connect(screen, &QScreen::geometryChanged, this, &DisplayControl::keepOnScreen);
    connect(screen, &QScreen::availableGeometryChanged, this, &DisplayControl::keepOnScreen);
}

// Qt scales the whole window from 1 up; below 1 the game area alone is shown
// smaller, through a view, under a menu bar of the usual height.
void DisplayControl::shrink(double factor)
{
    const int bar = m_window->height() - m_window->centralWidget()->height();
    auto *view = new ShrunkView(m_window->takeCentralWidget(), factor);
    m_window->setCentralWidget(view);
    m_window->setFixedSize(view->width(), view->height() + bar);
    m_factor = factor;
}

void DisplayControl::setBackdrop(bool on)
{
    if (on == m_choices.backdrop)
        return;
    m_choices.backdrop = on;
    save();
    if (m_shown) {
        applyBackdrop();
        applyDrag();
    }
}

void DisplayControl::setMovable(bool on)
{
    if (on == m_choices.movable)
        return;
    m_choices.movable = on;
    save();
    if (m_shown)
        applyDrag();
}

void DisplayControl::setSize(Size size)
{
    if (size == m_choices.size)
        return;
    m_choices.size = size;
    save();
}

void DisplayControl::showChoices()
{
    m_menu.backdrop->setChecked(m_choices.backdrop);
    m_menu.movable->setChecked(m_choices.movable);
    m_menu.normal->setChecked(m_choices.size == Size::Normal);
    m_menu.large->setChecked(m_choices.size == Size::Large);
    m_menu.fitScreen->setChecked(m_choices.size == Size::FitScreen);
}

void DisplayControl::save()
{
    showChoices();
    if (m_settings)
        writeChoices(*m_settings, m_choices);
}

// On: the backdrop covers the window's screen and the game is centred on it,
// above it. Off: the backdrop goes and the game is centred on the screen's
// free area (outside the desktop's panels).
void DisplayControl::applyBackdrop()
{
    QScreen *screen = m_window->screen();
    if (m_choices.backdrop) {
        m_backdrop->cover(screen);
        setTransientFor(m_backdrop.get());
        m_window->move(centredInside(screen->geometry(), m_window->frameGeometry().size()));
        m_window->show();
        raiseWindow();
    } else {
        m_backdrop->hide();
        setTransientFor(nullptr);
        m_window->move(centredInside(screen->availableGeometry(), m_window->frameGeometry().size()));
        m_window->show();
    }
}

// Window managers keep a dialog above the window it is transient for, and
// keep a full-screen window over the desktop's panels while its dialog has
// the keyboard: with the backdrop the game is the backdrop's transient
// dialog (X11 marks only dialogs and tools transient). Changing the type
// hides the window; it is shown again at its place.
void DisplayControl::setTransientFor(QWidget *parent)
{
    const Qt::WindowFlags type = parent ? Qt::Dialog : Qt::Window;
    QWindow *wanted = parent ? parent->windowHandle() : nullptr;
    QWindow *handle = m_window->windowHandle();
    if (handle && handle->transientParent() == wanted && m_window->windowType() == type)
        return;
    const bool visible = m_window->isVisible();
    const QPoint at = m_window->pos();
    m_window->setWindowFlags((m_window->windowFlags() & ~Qt::WindowType_Mask) | type);
    m_window->winId();   // the window's handle exists from here on
    m_window->windowHandle()->setTransientParent(wanted);
    m_window->move(at);
    if (visible)
        m_window->show();
}

// The game stays centred on its backdrop: it is dragged only without one.
void DisplayControl::applyDrag()
{
    m_drag->setEnabled(m_choices.movable && !m_choices.backdrop);
}

void DisplayControl::keepOnScreen()
{
    QScreen *screen = m_window->screen();
    if (m_choices.backdrop) {
        applyBackdrop();
        return;
    }
    m_window->move(keptInside(screen->availableGeometry(), m_window->frameGeometry()));
}

// A window transient for another does not count for Qt's "last window
// closed": once the game's window has closed (its handler may refuse), the
// backdrop goes and the program ends, as it does without the backdrop.
bool DisplayControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close && m_backdrop->isVisible())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_window->isVisible())
                    return;
                m_backdrop->hide();
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    return false;
}

void DisplayControl::raiseWindow()
{
    m_window->raise();
    m_window->activateWindow();
}

} // namespace calimbra::display
