// SPDX-License-Identifier: GPL-3.0-or-later
// The design of the main window: every control with its parent, place, size,
// text, colours, font, start state, Tag and picture, in creation order (later
// controls of a parent lie over earlier ones), then the menu bar, the timers
// and the keyboard order.

#include "window/form/form1_design.h"

#include "core/abacus/geometry.h"
#include "window/widgets/colour.h"
#include "window/widgets/colouredbuttonstyle.h"
#include "window/widgets/controls.h"
#include "window/widgets/menubar.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <variant>

namespace {

using calimbra::Form1Controls;
using Member = std::variant<TShape *Form1Controls::*, TImage *Form1Controls::*, TLabel *Form1Controls::*,
                            TPanel *Form1Controls::*, QLineEdit *Form1Controls::*, QPushButton *Form1Controls::*,
                            QComboBox *Form1Controls::*, TListBox *Form1Controls::*>;

constexpr quint32 none = 0xFFFFFFFFu;

enum Flag : unsigned {
    Hidden = 1,        // not shown at start
    Disabled = 2,      // not enabled at start
    AutoSize = 4,      // a label sized to its text
    Raised = 8,        // a panel with a raised bevel
    Centred = 16,      // text centred in an edit field
    DefaultButton = 32,
    DigitsOnly = 64,   // an edit field that only ever holds digits
};

// One control of the window. A row names only the fields it sets; the others
// keep the defaults below: on the client area, no text, the toolkit's colours
// and font, Tag 0, no picture, shown and enabled.
struct Design
{
    Member member = {};
    const char *name = "";
    const char *parent = "";          // "" for the client area of the window
    int left = 0, top = 0, width = 0, height = 0;
    const char16_t *text = u"";       // caption, or the hint of a picture
    quint32 colour = none;            // fill, background or button colour
    quint32 fontColour = none;
    const char *family = nullptr;     // nullptr: the toolkit's default font
    int pixels = 0;                   // character height in pixels
    bool bold = false;
    int tag = 0;
    const char *picture = nullptr;    // resource path of a picture control
    unsigned flags = 0;
};

#define M(control) .member = &Form1Controls::control, .name = #control
constexpr auto UnBatang = "UnBatang";
constexpr auto Times = "Times New Roman";
constexpr auto Arial = "Arial";
constexpr auto Ubuntu = "Ubuntu";
constexpr auto blueBall = ":/pictures/ball_blue.svg";
constexpr auto redBall = ":/pictures/ball_red.svg";

const Design design[] = {
    // on the window
    {M(Shape1), .left = 10, .top = 8, .width = 838, .height = 504, .colour = 0xFFFFFF},
    {M(Barre2), .left = 24, .top = 224, .width = 800, .height = 152,
     .picture = ":/pictures/barre2.svg", .flags = Hidden},
    {M(Label1), .left = 35, .top = 19, .width = 84, .height = 26,
     .text = u"Consigne", .fontColour = 0x000000, .family = UnBatang, .pixels = 19,
     .flags = AutoSize},
    {M(barre1), .left = 24, .top = 224, .width = 800, .height = 152,
     .picture = ":/pictures/barre1.svg"},
    {M(Image3), .left = 279, .top = 275, .width = 50, .height = 50, .tag = 3, .picture = blueBall},
    {M(Image4), .left = 323, .top = 275, .width = 50, .height = 50, .tag = 4, .picture = redBall},
    {M(Image1), .left = 187, .top = 275, .width = 50, .height = 50, .tag = 1, .picture = blueBall},
    {M(Image2), .left = 233, .top = 275, .width = 50, .height = 50, .tag = 2, .picture = blueBall},
    {M(Image5), .left = 371, .top = 275, .width = 50, .height = 50, .tag = 5, .picture = redBall},
    {M(Image6), .left = 533, .top = 275, .width = 50, .height = 50, .tag = 6, .picture = blueBall},
    {M(Image7), .left = 579, .top = 275, .width = 50, .height = 50, .tag = 7, .picture = blueBall},
    {M(Image8), .left = 625, .top = 275, .width = 50, .height = 50, .tag = 8, .picture = blueBall},
    {M(Image9), .left = 671, .top = 275, .width = 50, .height = 50, .tag = 9, .picture = redBall},
    {M(Image10), .left = 712, .top = 275, .width = 50, .height = 50, .tag = 10, .picture = redBall},
    {M(LabelAffichage1), .left = 40, .top = 137, .width = 54, .height = 111,
     .text = u"0", .fontColour = 0xA900A9, .family = Arial, .pixels = 96, .bold = true,
     .flags = Hidden | AutoSize},
    {M(Quinte1), .left = 76, .top = 250, .width = 100, .height = 100,
     .tag = 11, .picture = ":/pictures/quinte.svg"},
    {M(Image11), .left = 374, .top = 376, .width = 107, .height = 115,
     .picture = ":/pictures/pouce.svg"},
    {M(Label6), .left = 30, .top = 480, .width = 52, .height = 17,
     .text = u"Tu es ...", .flags = AutoSize},
    {M(Panel3), .left = 88, .top = 517, .width = 505, .height = 94,
     .colour = 0xCEAEFF, .flags = Raised | Hidden},
    {M(Edit1), .left = 30, .top = 374, .width = 80, .height = 73,
     .text = u"0", .colour = 0xFF9CFF, .fontColour = 0xFF0000, .family = Times, .pixels = 64,
     .flags = Centred | DigitsOnly},
    {M(Panel2), .left = 855, .top = 519, .width = 138, .height = 70},
    {M(Panel1), .left = 856, .top = 72, .width = 137, .height = 431},
    {M(Fini), .left = 212, .top = 9, .width = 407, .height = 501,
     .colour = 0x30AA00, .flags = Raised | Hidden},
    {M(commence), .left = 328, .top = 248, .width = 214, .height = 121,
     .text = u"Commencer", .colour = 0x0000FF, .fontColour = 0xFF0000, .family = Times,
     .pixels = 32, .bold = true, .flags = Hidden | DefaultButton},
    {M(Entree), .left = 4, .top = 3, .width = 988, .height = 608,
     .colour = 0xDDDDFF, .flags = Raised},
    // on Panel3, the learning-mode toolbar
    {M(Shape2), .parent = "Panel3", .left = 49, .top = 6, .width = 270, .height = 38,
     .colour = 0xFFFFFF},
    {M(Shape3), .parent = "Panel3", .left = 19, .top = 52, .width = 473, .height = 35,
     .colour = 0xFFFFFF},
    {M(Shape4), .parent = "Panel3", .left = 54, .top = 6, .width = 80, .height = 38,
     .colour = 0xFFFF00},
    {M(Label5), .parent = "Panel3", .left = 40, .top = 63, .width = 56, .height = 17,
     .text = u"Activité :", .flags = AutoSize},
    {M(Shape5), .parent = "Panel3", .left = 133, .top = 52, .width = 108, .height = 35,
     .colour = 0xFFFF00},
    {M(Shape6), .parent = "Panel3", .left = 400, .top = 7, .width = 90, .height = 36,
     .colour = 0xF62095},
    {M(Button3), .parent = "Panel3", .left = 56, .top = 12, .width = 75, .height = 25,
     .text = u"boulier 1"},
    {M(Button4), .parent = "Panel3", .left = 146, .top = 12, .width = 75, .height = 25,
     .text = u"boulier 2"},
    {M(Button6), .parent = "Panel3", .left = 236, .top = 12, .width = 75, .height = 25,
     .text = u"boulier 3"},
    {M(Button7), .parent = "Panel3", .left = 135, .top = 57, .width = 104, .height = 25,
     .text = u"Lire"},
    {M(Button8), .parent = "Panel3", .left = 252, .top = 56, .width = 104, .height = 25,
     .text = u"Représenter"},
    {M(Button9), .parent = "Panel3", .left = 369, .top = 57, .width = 104, .height = 25,
     .text = u"Lire 2", .flags = Disabled},
    {M(Button10), .parent = "Panel3", .left = 408, .top = 12, .width = 75, .height = 25,
     .text = u"Sortie"},
    // on Panel2 and Panel1
    {M(BitBtn5), .parent = "Panel2", .left = 7, .top = 12, .width = 124, .height = 51,
     .text = u"Vérifier", .fontColour = 0xFF00FF, .family = Times, .pixels = 29, .flags = Disabled},
    {M(gauge), .parent = "Panel1", .left = 13, .top = 0, .width = 109, .height = 424},
    // on Fini, the end-of-round panel
    {M(Label4), .parent = "Fini", .left = 46, .top = 224, .width = 155, .height = 44,
     .text = u"Tu passes", .fontColour = 0xFF0000, .family = UnBatang, .pixels = 32,
     .flags = AutoSize},
    {M(BitBtn2), .parent = "Fini", .left = 106, .top = 40, .width = 198, .height = 58,
     .text = u"Continuer", .colour = 0x8CFD2D, .fontColour = 0x000000, .family = Times,
     .pixels = 29, .bold = true},
    {M(BitBtn3), .parent = "Fini", .left = 106, .top = 147, .width = 198, .height = 54,
     .text = u"Autre joueur", .fontColour = 0x7A0FA2, .family = Times, .pixels = 24},
    {M(BitBtn4), .parent = "Fini", .left = 142, .top = 414, .width = 142, .height = 40,
     .text = u"Quitter", .fontColour = 0x000000, .family = Times, .pixels = 21, .bold = true},
    // on Entree, the player-choice panel
    {M(Logo1), .parent = "Entree", .left = 7, .top = 4, .width = 124, .height = 122,
     .text = u"https://calimbra.example.org", .picture = ":/pictures/logo.svg"},
    {M(Label3), .parent = "Entree", .left = 11, .top = 538, .width = 276, .height = 22,
     .text = u"Nombre de niveaux disponibles : 32", .fontColour = 0x000000, .family = UnBatang,
     .pixels = 16, .flags = AutoSize},
    {M(ComboBox1), .parent = "Entree", .left = 41, .top = 339, .width = 288, .height = 21,
     .text = u"Qui joue ?", .colour = 0xACFF12, .fontColour = 0x800080, .family = Ubuntu,
     .pixels = 32},
    {M(BitBtn1), .parent = "Entree", .left = 133, .top = 406, .width = 109, .height = 92,
     .text = u"Jouer", .fontColour = 0x000000, .family = Times, .pixels = 32, .bold = true,
     .flags = Disabled},
    {M(Edit2), .parent = "Entree", .left = 41, .top = 156, .width = 288, .height = 33,
     .text = u"Inscrire nouveau joueur ici.", .colour = 0xFEE9FD, .fontColour = 0x000000,
     .family = Times, .pixels = 21},
    {M(Button5), .parent = "Entree", .left = 139, .top = 197, .width = 93, .height = 50,
     .text = u"Inscrire", .fontColour = 0x000000, .family = Times, .pixels = 21, .bold = true},
    {M(ListBox1), .parent = "Entree", .left = 355, .top = 17, .width = 622, .height = 521,
     .colour = 0xD0FFCF},
    {M(ListBox2), .parent = "Entree", .left = 363, .top = 445, .width = 100, .height = 80,
     .flags = Hidden},
    {M(Button11), .parent = "Entree", .left = 513, .top = 549, .width = 314, .height = 47,
     .text = u"Mode apprentissage", .fontColour = 0x0E0EC7, .family = Times, .pixels = 24,
     .bold = true},
};
#undef M

// What a screen reader says of the controls whose text does not tell it. The
// balls, the five-ball piece and the verdict frame also say their state,
// which changes as the child plays (abacus and answer code keep it current).
const std::pair<const char *, const char16_t *> accessibleNames[] = {
    {"Shape1", u"Cadre de la réponse : pas encore jugée"},
    {"Barre2", u"Tige du boulier, barre violette au milieu"},
    {"barre1", u"Tige du boulier, butée violette à gauche"},
    {"LabelAffichage1", u"Nombre à représenter"},
    {"Quinte1", u"Pièce de cinq boules"},
    {"Image11", u"Pouce levé : vérifier les boules"},
    {"Edit1", u"Ta réponse"},
    {"Panel3", u"Mode apprentissage"},
    {"Fini", u"Fin de la partie"},
    {"Entree", u"Choix du joueur"},
    {"Label5", u"Activité"},
    {"gauge", u"Temps et points"},
    {"Logo1", u"Logo de Calimbra"},
    {"ComboBox1", u"Qui joue ?"},
    {"Edit2", u"Nom du nouveau joueur"},
    {"ListBox1", u"Fiche du joueur"},
    {"ListBox2", u"Dossiers"},
};

// Backgrounds keep their colour in every state; text colours are set for the
// enabled states only, so a disabled control's text still looks greyed.
void setColour(QWidget *w, QPalette::ColorRole role, quint32 value)
{
    if (value == none)
        return;
    QPalette p = w->palette();
    const bool text = role == QPalette::ButtonText || role == QPalette::Text
                      || role == QPalette::WindowText;
    if (text) {
        p.setColor(QPalette::Active, role, toColour(value));
        p.setColor(QPalette::Inactive, role, toColour(value));
    } else {
        p.setColor(role, toColour(value));
    }
    w->setPalette(p);
}

} // namespace

void calimbra::checkDesignParents(std::span<const DesignRow> rows)
{
    auto quoted = [](std::string_view name) { return '"' + std::string(name) + '"'; };
    auto named = [](std::string_view name) {
        return [name](const DesignRow &row) { return row.name == name; };
    };
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        const auto earlier = std::span(rows.begin(), row);
        if (std::ranges::any_of(earlier, named(row->name)))
            throw std::logic_error("Window design: " + quoted(row->name) + " is named twice");
        if (row->parent.empty() || std::ranges::any_of(earlier, named(row->parent)))
            continue;
        const bool later = std::ranges::any_of(std::span(row, rows.end()), named(row->parent));
        throw std::logic_error("Window design: the parent " + quoted(row->parent) + " of "
                               + quoted(row->name)
                               + (later ? " is not built before it" : " is built by no row"));
    }
}

std::vector<calimbra::DesignRow> calimbra::windowDesignRows()
{
    std::vector<DesignRow> rows;
    rows.reserve(std::size(design));
    for (const Design &d : design)
        rows.push_back({d.name, d.parent});
    return rows;
}

void TForm1::buildDesign()
{
    // Before any widget exists: a parent looked up below is never missing,
    // so no control becomes a stray top-level window.
    calimbra::checkDesignParents(calimbra::windowDesignRows());

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("CALIMBRA"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(999, 620);
    client->setAutoFillBackground(true);
    setColour(client, QPalette::Window, 0xF9AEFF);
    setCentralWidget(client);

    QHash<QString, QWidget *> parents{{QString(), client}};
    // Shared by the coloured buttons; a child of the window made after the
    // client area, so it outlives every button.
    ColouredButtonStyle *colouredButtons = nullptr;
    for (const Design &d : design) {
        QWidget *parent = parents.value(QString::fromLatin1(d.parent));
        QWidget *w = std::visit(
            [&](auto member) -> QWidget * {
                Form1Controls &controls = *this;
                using T = std::remove_pointer_t<std::remove_reference_t<decltype(controls.*member)>>;
                T *control = new T(parent);
                controls.*member = control;
                return control;
            },
            d.member);
        const QString name = QString::fromLatin1(d.name);
        const QString text = QString::fromUtf16(d.text);
        w->setObjectName(name);
        w->setGeometry(d.left, d.top, d.width, d.height);
        parents.insert(name, w);

        if (d.family) {
            QFont font(QString::fromLatin1(d.family));
            font.setPixelSize(d.pixels);
            font.setBold(d.bold);
            // UnBatang is drawn unhinted, the design's draft quality: hinted,
            // FreeType's auto-hinter first studies this 6 MB Korean font's
            // glyphs of every script, 2 MB read before the first frame.
            if (font.family() == QLatin1String(UnBatang))
                font.setHintingPreference(QFont::PreferNoHinting);
            w->setFont(font);
        }
        if (auto *image = qobject_cast<TImage *>(w)) {
            image->setTag(d.tag);
            image->setHint(text);
            if (d.picture)
                image->setPicture(QString::fromLatin1(d.picture));
        } else if (auto *shape = qobject_cast<TShape *>(w)) {
            shape->setBrushColor(toColour(d.colour));
        } else if (auto *label = qobject_cast<TLabel *>(w)) {
            setColour(label, QPalette::WindowText, d.fontColour);
            label->setAutoSize(d.flags & AutoSize);
            // A label hidden at start (itself or its panel) is sized when
            // first shown: no font loaded for it before the first frame.
            if ((d.flags & Hidden) || (parent != client && parent->isHidden()))
                label->setCaptionSizedWhenShown(text);
            else
                label->setCaption(text);
        } else if (auto *panel = qobject_cast<TPanel *>(w)) {
            if (d.flags & Raised) {
                panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
                panel->setLineWidth(2);
            }
            if (d.colour != none) {
                panel->setAutoFillBackground(true);
                setColour(panel, QPalette::Window, d.colour);
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            setColour(edit, QPalette::Base, d.colour);
            setColour(edit, QPalette::Text, d.fontColour);
            edit->setText(text);
            if (d.flags & Centred)
                edit->setAlignment(Qt::AlignCenter);
            if (d.flags & DigitsOnly) {
                // Typed keys are filtered one by one; text that arrives any
                // other way (pasted, dropped) is refused unless it is digits.
                static const QRegularExpression digits(QStringLiteral("[0-9]*"));
                edit->setValidator(new QRegularExpressionValidator(digits, edit));
            }
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            // A button of a colour of its own is painted in that colour.
            if (d.colour != none) {
                if (!colouredButtons) {
                    colouredButtons = new ColouredButtonStyle;
                    colouredButtons->setParent(this);
                }
                button->setStyle(colouredButtons);
            }
            setColour(button, QPalette::Button, d.colour);
            setColour(button, QPalette::ButtonText, d.fontColour);
            button->setText(text);
            button->setDefault(d.flags & DefaultButton);
            button->setAutoDefault(false);
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            // The text shown is the text typed: no completion, which would fill
            // in a longer name, or another one differing only by case.
            combo->setCompleter(nullptr);
            setColour(combo, QPalette::Base, d.colour);
            setColour(combo, QPalette::Text, d.fontColour);
            combo->setEditText(text);
            // The height follows the font, as a native combo box's does.
            combo->resize(d.width, std::max(d.height, combo->sizeHint().height()));
        } else if (auto *list = qobject_cast<TListBox *>(w)) {
            setColour(list, QPalette::Base, d.colour);
        }
        w->setVisible(!(d.flags & Hidden));
        w->setEnabled(!(d.flags & Disabled));
    }

    // "Vérifier" is reached with Tab but does not take the focus when clicked:
    // the child goes on typing in the answer field.
    BitBtn5->setFocusPolicy(Qt::TabFocus);
    // The game area (the verdict frame behind the abacus) is reached with Tab
    // and takes the keys of "Représenter"; a click leaves the focus where it is.
    Shape1->setFocusPolicy(Qt::TabFocus);

    for (const auto &[name, spoken] : accessibleNames) {
        QWidget *control = parents.value(QString::fromLatin1(name));
        if (!control)
            throw std::logic_error(std::string("Window design: no control \"") + name + "\" to name for a screen reader");
        control->setAccessibleName(QString::fromUtf16(spoken));
    }
    for (int i = 1; i <= calimbra::abacus::ballCount; ++i)
        ball(i)->setAccessibleName(QStringLiteral("Boule %1").arg(i));

    // The menu bar MainMenu1. Alt+F and Alt+I open "Fichier" and
    // "Information" (mnemonics, not underlined), F10 the first menu.
    auto *bar = new TMenuBar(this);
    setMenuBar(bar);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto action = [this](QMenu *menu, const char *name, const QString &caption) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    MenuItem3 = bar->addMenu(QStringLiteral("&Fichier"));
    MenuItem3->setObjectName(QStringLiteral("MenuItem3"));
    MenuItem5 = action(MenuItem3, "MenuItem5", QStringLiteral("Niveau précédent"));
    MenuItem7 = action(MenuItem3, "MenuItem7", QStringLiteral("Niveau suivant"));
    MenuItem6 = action(MenuItem3, "MenuItem6", QStringLiteral("Changer de joueur"));
    MenuItem8 = MenuItem3->addMenu(QStringLiteral("Affichage"));
    MenuItem8->setObjectName(QStringLiteral("MenuItem8"));
    MenuItem9 = action(MenuItem8, "MenuItem9", QStringLiteral("Fond plein écran"));
    MenuItem10 = action(MenuItem8, "MenuItem10", QStringLiteral("Déplaçable"));
    MenuItem9->setCheckable(true);
    MenuItem10->setCheckable(true);
    // Qt scales windows only before the first one is shown.
    MenuItem12 = MenuItem8->addMenu(QStringLiteral("Taille (au prochain démarrage)"));
    MenuItem12->setObjectName(QStringLiteral("MenuItem12"));
    MenuItem13 = action(MenuItem12, "MenuItem13", QStringLiteral("Normale"));
    MenuItem14 = action(MenuItem12, "MenuItem14", QStringLiteral("Grande"));
    MenuItem15 = action(MenuItem12, "MenuItem15", QStringLiteral("Adaptée à l'écran"));
    auto *sizes = new QActionGroup(MenuItem12);
    for (QAction *size : {MenuItem13, MenuItem14, MenuItem15}) {
        size->setCheckable(true);
        sizes->addAction(size);
    }
    MenuItem16 = action(MenuItem3, "MenuItem16", QStringLiteral("Son"));
    MenuItem16->setCheckable(true);
    MenuItem16->setChecked(true);
    MenuItem4 = action(MenuItem3, "MenuItem4", QStringLiteral("Quitter"));
    MenuItem1 = bar->addMenu(QStringLiteral("&Information"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem2 = action(MenuItem1, "MenuItem2", QStringLiteral("A propos ..."));
    // The title: shown with its arrows, read "Calimbra".
    MenuItem11 = bar->addAction(QStringLiteral("Calimbra"));
    bar->setShownText(MenuItem11, QStringLiteral("         >>>>    Calimbra   <<<<          "));
    MenuItem11->setObjectName(QStringLiteral("MenuItem11"));

    // The timers.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setTimerType(Qt::PreciseTimer);   // a round is exactly 100 ticks long
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(250);

    // Keyboard order: commence, Entree, Fini, the game area, Panel1, Panel2,
    // Edit1, Panel3, each panel's controls in their design order.
    const QList<QWidget *> order = {commence, ComboBox1, BitBtn1, Edit2, Button5, ListBox1,
                                    ListBox2, Button11, BitBtn2, BitBtn3, BitBtn4, Shape1, BitBtn5,
                                    Edit1, Button3, Button4, Button6, Button7, Button8,
                                    Button9, Button10};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The window's size is fixed: the client area plus the menu bar.
    setFixedSize(999, 620 + bar->sizeHint().height());
}
