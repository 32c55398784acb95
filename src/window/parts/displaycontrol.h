// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/display/choices.h"

#include <QObject>
#include <memory>

class QAction;
class QColor;
class QMainWindow;
class QScreen;
class QSettings;

namespace calimbra::display {

class Backdrop;
class WindowDrag;

// The entries of the "Affichage" menu that the control answers.
struct DisplayMenu
{
    QAction *backdrop = nullptr;    // "Fond plein écran", checkable
    QAction *movable = nullptr;     // "Déplaçable", checkable
    QAction *normal = nullptr;      // "Taille": "Normale"
    QAction *large = nullptr;       //           "Grande"
    QAction *fitScreen = nullptr;   //           "Adaptée à l'écran"
};

// How the main window is shown: its place (always wholly on its screen), the
// factor it is drawn at, the full-screen backdrop behind it and its drag.
// It keeps the menu entries' checks equal to the choices. Until
// rememberIn() is called it reads and writes no settings.
class DisplayControl : public QObject
{
    Q_OBJECT
public:
    // A child of `window`; the backdrop is of the colour `background`.
    DisplayControl(QMainWindow *window, const QColor &background, const DisplayMenu &menu);
    ~DisplayControl() override;

    // Takes the choices remembered in `settings` and stores every later
    // change there; takes ownership of `settings`.
    void rememberIn(QSettings *settings);

    // Shows the window for the first time: drawn at the factor of the chosen
    // size (lowered so that the whole window fits the screen it opens on; see
    // display::place), centred on that screen, with the backdrop and the drag
    // as chosen.
    void showWindow();

    Choices choices() const { return m_choices; }
    // The factor the window is drawn at in this run; a new size is taken at
    // the next start-up (Qt scales only before the first window exists).
    double factor() const { return m_factor; }
    Backdrop *backdrop() const { return m_backdrop.get(); }
    WindowDrag *drag() const { return m_drag; }

    void setBackdrop(bool on);
    void setMovable(bool on);
    void setSize(Size size);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showChoices();
    void save();
    void applyBackdrop();
    void applyDrag();
    void keepOnScreen();
    void raiseWindow();
    void setTransientFor(QWidget *parent);
    void shrink(double factor);

    QMainWindow *m_window;
    DisplayMenu m_menu;
    Choices m_choices;
    double m_factor = 1.0;
    bool m_shown = false;
    QSettings *m_settings = nullptr;
    WindowDrag *m_drag;
    std::unique_ptr<Backdrop> m_backdrop;
};

} // namespace calimbra::display
