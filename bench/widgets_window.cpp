// SPDX-License-Identifier: GPL-3.0-or-later
// The second start-up baseline: a Qt Widgets main window of Calimbra's size
// with the same kinds and numbers of standard controls in the same panels
// (labels, line edits, push buttons, an editable combo box, two lists,
// frames), the same menu bar, and nothing else: the toolkit's default fonts
// and style, no pictures, no colours, no translations, no settings, no files
// read. It ends at its first painted frame like the program.

#include "app/firstframe.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace {

QFrame *panel(QWidget *parent, const QRect &geometry, bool visible)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setGeometry(geometry);
    frame->setVisible(visible);
    return frame;
}

template <typename T>
T *control(QWidget *parent, const QRect &geometry, const QString &text = {})
{
    auto *w = new T(parent);
    w->setGeometry(geometry);
    if constexpr (std::is_same_v<T, QLabel> || std::is_same_v<T, QPushButton> || std::is_same_v<T, QLineEdit>)
        w->setText(text);
    return w;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setFixedSize(999, 620);
    auto *client = new QWidget(&window);
    window.setCentralWidget(client);

    QMenuBar *bar = window.menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("Fichier"));
    file->addAction(QStringLiteral("Niveau précédent"));
    file->addAction(QStringLiteral("Niveau suivant"));
    file->addAction(QStringLiteral("Changer de joueur"));
    QMenu *display = file->addMenu(QStringLiteral("Affichage"));
    display->addAction(QStringLiteral("Fond plein écran"))->setCheckable(true);
    display->addAction(QStringLiteral("Déplaçable"))->setCheckable(true);
    QMenu *size = display->addMenu(QStringLiteral("Taille (au prochain démarrage)"));
    auto *sizes = new QActionGroup(size);
    for (const QString &name : {QStringLiteral("Normale"), QStringLiteral("Grande"), QStringLiteral("Adaptée")}) {
        QAction *a = size->addAction(name);
        a->setCheckable(true);
        sizes->addAction(a);
    }
    file->addAction(QStringLiteral("Quitter"));
    bar->addMenu(QStringLiteral("Information"))->addAction(QStringLiteral("A propos ..."));
    bar->addAction(QStringLiteral("         >>>>    Calimbra   <<<<          "));

    // The window's own controls, then its panels, as the program lays them.
    control<QLabel>(client, {50, 20, 700, 30}, QStringLiteral("Consigne"));
    control<QLabel>(client, {820, 120, 150, 120}, QStringLiteral("0"));
    control<QLabel>(client, {10, 560, 600, 24}, QStringLiteral("Joueur"));
    QFrame *learning = panel(client, {10, 420, 980, 130}, false);
    control<QLineEdit>(client, {820, 260, 150, 80}, QStringLiteral("0"))->hide();
    QFrame *check = panel(client, {620, 440, 180, 80}, false);
    panel(client, {830, 20, 150, 500}, false);   // the gauge's, a picture
    QFrame *end = panel(client, {200, 100, 600, 300}, false);
    control<QPushButton>(client, {820, 360, 150, 60}, QStringLiteral("Commencer"));
    QFrame *choice = panel(client, {0, 0, 999, 596}, true);

    control<QLabel>(learning, {10, 10, 300, 30}, QStringLiteral("Mode apprentissage"));
    const char16_t *const learningButtons[] = {u"Lire", u"Représenter", u"Boulier 1", u"Boulier 2",
                                               u"Boulier 3", u"Lire 2", u"Quitter"};
    int x = 10;
    for (const char16_t *text : learningButtons) {
        control<QPushButton>(learning, {x, 50, 120, 40}, QString::fromUtf16(text));
        x += 135;
    }
    control<QPushButton>(check, {10, 10, 160, 60}, QStringLiteral("Vérifier"));
    control<QLabel>(end, {10, 10, 580, 60}, QStringLiteral("Tu passes"));
    control<QPushButton>(end, {20, 200, 170, 60}, QStringLiteral("Continuer"));
    control<QPushButton>(end, {210, 200, 170, 60}, QStringLiteral("Autre joueur"));
    control<QPushButton>(end, {400, 200, 170, 60}, QStringLiteral("Quitter"));

    control<QLabel>(choice, {400, 20, 500, 60}, QStringLiteral("Nombre de niveaux disponibles : 32"));
    auto *players = control<QComboBox>(choice, {400, 100, 300, 40});
    players->setEditable(true);
    players->setEditText(QStringLiteral("Qui joue ?"));
    control<QPushButton>(choice, {720, 100, 150, 40}, QStringLiteral("Jouer"));
    control<QLineEdit>(choice, {400, 160, 300, 30}, QStringLiteral("Inscrire nouveau joueur ici."));
    control<QPushButton>(choice, {720, 160, 150, 30}, QStringLiteral("Inscrire"));
    control<QListWidget>(choice, {400, 210, 470, 250});
    control<QListWidget>(choice, {20, 210, 360, 250});
    control<QPushButton>(choice, {720, 480, 150, 40}, QStringLiteral("Quitter"));

    calimbra::reportFirstFrameIfAsked(&window);
    // Centred before it is shown, as the program places its window: moved
    // after, the window would be mapped once and then moved.
    if (QScreen *screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return app.exec();
}
