// The design of the main window: every control with its parent, place, size,
// text, colours, font, start state, Tag and picture, in creation order (later
// controls of a parent lie over earlier ones), then the menu bar, the timers
// and the keyboard order.

#include "ui/controls.h"
#include "ui/timage.h"
#include "ui/tform1.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <variant>

namespace {

using Member = std::variant<TShape *TForm1::*, TImage *TForm1::*, TLabel *TForm1::*,
                            TPanel *TForm1::*, QLineEdit *TForm1::*, QPushButton *TForm1::*,
                            QComboBox *TForm1::*, TListBox *TForm1::*>;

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

struct Design
{
    Member member;
    const char *name;
    const char *parent;   // "" for the client area of the window
    int left, top, width, height;
    const char16_t *text; // caption, or the hint of a picture
    quint32 colour;       // fill, background or button colour
    quint32 fontColour;
    const char *family;   // nullptr: the toolkit's default font
    int pixels;           // character height in pixels
    bool bold;
    int tag;
    const char *picture;  // resource path of a picture control
    unsigned flags;
};

#define M(name) &TForm1::name, #name
constexpr auto UnBatang = "UnBatang";
constexpr auto Times = "Times New Roman";
constexpr auto Arial = "Arial";
constexpr auto Ubuntu = "Ubuntu";
constexpr auto blueBall = ":/pictures/ball_blue.svg";
constexpr auto redBall = ":/pictures/ball_red.svg";

const Design design[] = {
    // on the window
    {M(Shape1), "", 10, 8, 838, 504, u"", 0xFFFFFF, none, nullptr, 0, false, 0, nullptr, 0},
    {M(Barre2), "", 24, 224, 800, 152, u"", none, none, nullptr, 0, false, 0, ":/pictures/barre2.svg", Hidden},
    {M(Label1), "", 35, 19, 84, 26, u"Consigne", none, 0x000000, UnBatang, 19, false, 0, nullptr, AutoSize},
    {M(barre1), "", 24, 224, 800, 152, u"", none, none, nullptr, 0, false, 0, ":/pictures/barre1.svg", 0},
    {M(Image3), "", 279, 275, 50, 50, u"", none, none, nullptr, 0, false, 3, blueBall, 0},
    {M(Image4), "", 323, 275, 50, 50, u"", none, none, nullptr, 0, false, 4, redBall, 0},
    {M(Image1), "", 187, 275, 50, 50, u"", none, none, nullptr, 0, false, 1, blueBall, 0},
    {M(Image2), "", 233, 275, 50, 50, u"", none, none, nullptr, 0, false, 2, blueBall, 0},
    {M(Image5), "", 371, 275, 50, 50, u"", none, none, nullptr, 0, false, 5, redBall, 0},
    {M(Image6), "", 533, 275, 50, 50, u"", none, none, nullptr, 0, false, 6, blueBall, 0},
    {M(Image7), "", 579, 275, 50, 50, u"", none, none, nullptr, 0, false, 7, blueBall, 0},
    {M(Image8), "", 625, 275, 50, 50, u"", none, none, nullptr, 0, false, 8, blueBall, 0},
    {M(Image9), "", 671, 275, 50, 50, u"", none, none, nullptr, 0, false, 9, redBall, 0},
    {M(Image10), "", 712, 275, 50, 50, u"", none, none, nullptr, 0, false, 10, redBall, 0},
    {M(LabelAffichage1), "", 40, 137, 54, 111, u"0", none, 0xA900A9, Arial, 96, true, 0, nullptr, Hidden | AutoSize},
    {M(Quinte1), "", 76, 250, 100, 100, u"", none, none, nullptr, 0, false, 11, ":/pictures/quinte.svg", 0},
    {M(Image11), "", 374, 376, 107, 115, u"", none, none, nullptr, 0, false, 0, ":/pictures/pouce.svg", 0},
    {M(Label6), "", 30, 480, 52, 17, u"Tu es ...", none, none, nullptr, 0, false, 0, nullptr, AutoSize},
    {M(Panel3), "", 88, 517, 505, 94, u"", 0xCEAEFF, none, nullptr, 0, false, 0, nullptr, Raised | Hidden},
    {M(Edit1), "", 30, 374, 80, 73, u"0", 0xFF9CFF, 0xFF0000, Times, 64, false, 0, nullptr, Centred | DigitsOnly},
    {M(Panel2), "", 855, 519, 138, 70, u"", none, none, nullptr, 0, false, 0, nullptr, 0},
    {M(Panel1), "", 856, 72, 137, 431, u"", none, none, nullptr, 0, false, 0, nullptr, 0},
    {M(Fini), "", 212, 9, 407, 501, u"", 0x30AA00, none, nullptr, 0, false, 0, nullptr, Raised | Hidden},
    {M(commence), "", 328, 248, 214, 121, u"Commencer", 0x0000FF, 0xFF0000, Times, 32, true, 0, nullptr, Hidden | DefaultButton},
    {M(Entree), "", 4, 3, 988, 608, u"", 0xDDDDFF, none, nullptr, 0, false, 0, nullptr, Raised},
    // on Panel3, the learning-mode toolbar
    {M(Shape2), "Panel3", 49, 6, 270, 38, u"", 0xFFFFFF, none, nullptr, 0, false, 0, nullptr, 0},
    {M(Shape3), "Panel3", 19, 52, 473, 35, u"", 0xFFFFFF, none, nullptr, 0, false, 0, nullptr, 0},
    {M(Shape4), "Panel3", 54, 6, 80, 38, u"", 0xFFFF00, none, nullptr, 0, false, 0, nullptr, 0},
    {M(Label5), "Panel3", 40, 63, 56, 17, u"Activité :", none, none, nullptr, 0, false, 0, nullptr, AutoSize},
    {M(Shape5), "Panel3", 133, 52, 108, 35, u"", 0xFFFF00, none, nullptr, 0, false, 0, nullptr, 0},
    {M(Shape6), "Panel3", 400, 7, 90, 36, u"", 0xF62095, none, nullptr, 0, false, 0, nullptr, 0},
    {M(Button3), "Panel3", 56, 12, 75, 25, u"boulier 1", none, none, nullptr, 0, false, 0, nullptr, 0},
    {M(Button4), "Panel3", 146, 12, 75, 25, u"boulier 2", none, none, nullptr, 0, false, 0, nullptr, 0},
    {M(Button6), "Panel3", 236, 12, 75, 25, u"boulier 3", none, none, nullptr, 0, false, 0, nullptr, 0},
    {M(Button7), "Panel3", 135, 57, 104, 25, u"Lire", none, none, nullptr, 0, false, 0, nullptr, 0},
    {M(Button8), "Panel3", 252, 56, 104, 25, u"Représenter", none, none, nullptr, 0, false, 0, nullptr, 0},
    {M(Button9), "Panel3", 369, 57, 104, 25, u"Lire 2", none, none, nullptr, 0, false, 0, nullptr, Disabled},
    {M(Button10), "Panel3", 408, 12, 75, 25, u"Sortie", none, none, nullptr, 0, false, 0, nullptr, 0},
    // on Panel2 and Panel1
    {M(BitBtn5), "Panel2", 7, 12, 124, 51, u"Vérifier", none, 0xFF00FF, Times, 29, false, 0, nullptr, Disabled},
    {M(gauge), "Panel1", 13, 0, 109, 424, u"", none, none, nullptr, 0, false, 0, nullptr, 0},
    // on Fini, the end-of-round panel
    {M(Label4), "Fini", 46, 224, 155, 44, u"Tu passes", none, 0xFF0000, UnBatang, 32, false, 0, nullptr, AutoSize},
    {M(BitBtn2), "Fini", 106, 40, 198, 58, u"Continuer", 0x8CFD2D, 0x000000, Times, 29, true, 0, nullptr, 0},
    {M(BitBtn3), "Fini", 106, 147, 198, 54, u"Autre joueur", none, 0x7A0FA2, Times, 24, false, 0, nullptr, 0},
    {M(BitBtn4), "Fini", 142, 414, 142, 40, u"Quitter", none, 0x000000, Times, 21, true, 0, nullptr, 0},
    // on Entree, the player-choice panel
    {M(Logo1), "Entree", 7, 4, 124, 122, u"https://calimbra.example.org", none, none, nullptr, 0, false, 0, ":/pictures/logo.svg", 0},
    {M(Label3), "Entree", 11, 538, 276, 22, u"Nombre de niveaux disponibles : 32", none, 0x000000, UnBatang, 16, false, 0, nullptr, AutoSize},
    {M(ComboBox1), "Entree", 41, 339, 288, 21, u"Qui joue ?", 0xACFF12, 0x800080, Ubuntu, 32, false, 0, nullptr, 0},
    {M(BitBtn1), "Entree", 133, 406, 109, 92, u"Jouer", none, 0x000000, Times, 32, true, 0, nullptr, Disabled},
    {M(Edit2), "Entree", 41, 156, 288, 33, u"Inscrire nouveau joueur ici.", 0xFEE9FD, 0x000000, Times, 21, false, 0, nullptr, 0},
    {M(Button5), "Entree", 139, 197, 93, 50, u"Inscrire", none, 0x000000, Times, 21, true, 0, nullptr, 0},
    {M(ListBox1), "Entree", 355, 17, 622, 521, u"", 0xD0FFCF, none, nullptr, 0, false, 0, nullptr, 0},
    {M(ListBox2), "Entree", 363, 445, 100, 80, u"", none, none, nullptr, 0, false, 0, nullptr, Hidden},
    {M(Button11), "Entree", 513, 549, 314, 47, u"Mode apprentissage", none, 0x0E0EC7, Times, 24, true, 0, nullptr, 0},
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

QColor rgb(quint32 value)
{
    return QColor::fromRgb(QRgb(value | 0xFF000000u));
}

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
        p.setColor(QPalette::Active, role, rgb(value));
        p.setColor(QPalette::Inactive, role, rgb(value));
    } else {
        p.setColor(role, rgb(value));
    }
    w->setPalette(p);
}

} // namespace

void TForm1::buildDesign()
{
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
    for (const Design &d : design) {
        QWidget *parent = parents.value(QString::fromLatin1(d.parent));
        QWidget *w = std::visit(
            [&](auto member) -> QWidget * {
                using T = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                T *control = new T(parent);
                this->*member = control;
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
            w->setFont(font);
        }
        if (auto *image = qobject_cast<TImage *>(w)) {
            image->setTag(d.tag);
            image->setHint(text);
            if (d.picture)
                image->setPicture(QString::fromLatin1(d.picture));
        } else if (auto *shape = qobject_cast<TShape *>(w)) {
            shape->setBrushColor(rgb(d.colour));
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

    for (const auto &[name, spoken] : accessibleNames)
        parents.value(QString::fromLatin1(name))->setAccessibleName(QString::fromUtf16(spoken));
    for (int i = 1; i <= 10; ++i)
        ball(i)->setAccessibleName(QStringLiteral("Boule %1").arg(i));

    // The menu bar MainMenu1.
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto action = [this](QMenu *menu, const char *name, const QString &caption) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    MenuItem3 = bar->addMenu(QStringLiteral("Fichier"));
    MenuItem3->setObjectName(QStringLiteral("MenuItem3"));
    MenuItem5 = action(MenuItem3, "MenuItem5", QStringLiteral("Niveau précédent"));
    MenuItem7 = action(MenuItem3, "MenuItem7", QStringLiteral("Niveau suivant"));
    MenuItem6 = action(MenuItem3, "MenuItem6", QStringLiteral("Changer de joueur"));
    MenuItem8 = MenuItem3->addMenu(QStringLiteral("Affichage"));
    MenuItem8->setObjectName(QStringLiteral("MenuItem8"));
    MenuItem9 = action(MenuItem8, "MenuItem9", QStringLiteral("Fond plein écran"));
    MenuItem10 = action(MenuItem8, "MenuItem10", QStringLiteral("Déplaçable"));
    MenuItem8->setEnabled(false);
    MenuItem8->menuAction()->setEnabled(false);
    MenuItem4 = action(MenuItem3, "MenuItem4", QStringLiteral("Quitter"));
    MenuItem1 = bar->addMenu(QStringLiteral("Information"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem2 = action(MenuItem1, "MenuItem2", QStringLiteral("A propos ..."));
    MenuItem11 = bar->addAction(QStringLiteral("         >>>>    Calimbra   <<<<          "));
    MenuItem11->setObjectName(QStringLiteral("MenuItem11"));

    // The timers.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(456);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setTimerType(Qt::PreciseTimer);   // a round is exactly 100 ticks long
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(250);

    // Keyboard order: commence, Entree, Fini, Panel1, Panel2, Edit1, Panel3,
    // each panel's controls in their design order.
    const QList<QWidget *> order = {commence, ComboBox1, BitBtn1, Edit2, Button5, ListBox1,
                                    ListBox2, Button11, BitBtn2, BitBtn3, BitBtn4, BitBtn5,
                                    Edit1, Button3, Button4, Button6, Button7, Button8,
                                    Button9, Button10};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The window's size is fixed: the client area plus the menu bar.
    setFixedSize(999, 620 + bar->sizeHint().height());
}
