// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form/tform1.h"

#include "window/form/learningpanel.h"
#include "window/parts/displaycontrol.h"
#include "window/parts/followupentry.h"
#include "window/parts/keyboardaids.h"
#include "window/parts/screenreader.h"
#include "window/parts/voice.h"
#include "window/widgets/colour.h"
#include "window/widgets/controls.h"
#include "window/widgets/dialogs.h"
#include "window/widgets/timage.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <memory>

using namespace calimbra;

TImage *Form1Controls::ball(int i) const
{
    TImage *const balls[] = {Image1, Image2, Image3, Image4, Image5,
                             Image6, Image7, Image8, Image9, Image10};
    return balls[i - 1];
}

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    buildDesign();
    bindEvents();
    makeParts();
    dialogs::setOwner(this);
    guarded([this] { FormCreate(); });
}

// The controls are destroyed after this class's part of the object: a focus
// change or a last signal while they go must reach no handler of it, nor any
// part that watches them.
TForm1::~TForm1()
{
    delete m_aids;
    m_aids = nullptr;
    delete m_voice;
    m_voice = nullptr;
    delete m_followUp;
    m_followUp = nullptr;
    Edit1->removeEventFilter(this);
    Edit2->removeEventFilter(this);
    m_game.disconnect(this);
    // The client area is not the window's child while a smaller view draws it.
    for (QObject *child : findChildren<QObject *>() + client->findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
    dialogs::setOwner(nullptr);
}

void TForm1::reportFailure(const std::exception &e)
{
    dialogs::reportFailure(e);
}

void TForm1::bindEvents()
{
    // Every event reaches its handler through guarded(): a failing handler
    // stops where it failed and its error goes to the error dialog.
    auto bind = [this](auto *sender, auto signal, void (TForm1::*handler)()) {
        connect(sender, signal, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };

    bind(Image1, &TImage::clicked, &TForm1::Image1Click);
    bind(Image2, &TImage::clicked, &TForm1::Image2Click);
    bind(Image3, &TImage::clicked, &TForm1::Image3Click);
    bind(Image4, &TImage::clicked, &TForm1::Image4Click);
    bind(Image5, &TImage::clicked, &TForm1::Image5Click);
    bind(Image6, &TImage::clicked, &TForm1::Image6Click);
    bind(Image7, &TImage::clicked, &TForm1::Image7Click);
    bind(Image8, &TImage::clicked, &TForm1::Image8Click);
    bind(Image9, &TImage::clicked, &TForm1::Image9Click);
    bind(Image10, &TImage::clicked, &TForm1::Image10Click);
    bind(Quinte1, &TImage::clicked, &TForm1::Quinte1Click);
    bind(Image11, &TImage::clicked, &TForm1::Image11Click);

    bind(Edit1, &QLineEdit::textChanged, &TForm1::Edit1Change);
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);
    // A name picked from the list, or typed by the child; the program's own
    // changes of the text do not load anything. One change, one load: a
    // failing load's dialog takes the focus, and the combo box answers that
    // with `activated` for the text just typed; coming inside the load, that
    // is not a change of its own and shows no second dialog.
    const auto loading = std::make_shared<bool>(false);
    const auto nameChanged = [this, loading] {
        if (*loading)
            return;
        *loading = true;
        const auto done = qScopeGuard([&loading] { *loading = false; });
        guarded([this] { ComboBox1Change(); });
    };
    connect(ComboBox1, &QComboBox::activated, this, nameChanged);
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, nameChanged);

    bind(commence, &QPushButton::clicked, &TForm1::commenceClick);
    bind(BitBtn1, &QPushButton::clicked, &TForm1::BitBtn1Click);
    bind(BitBtn2, &QPushButton::clicked, &TForm1::BitBtn2Click);
    bind(BitBtn3, &QPushButton::clicked, &TForm1::BitBtn3Click);
    bind(BitBtn4, &QPushButton::clicked, &TForm1::BitBtn4Click);
    bind(BitBtn5, &QPushButton::clicked, &TForm1::BitBtn5Click);
    bind(Button5, &QPushButton::clicked, &TForm1::Button5Click);
    bind(Button10, &QPushButton::clicked, &TForm1::Button10Click);
    // The learning panel's kind and activity buttons (Button3Click …
    // Button9Click), from its tables.
    for (const learningpanel::KindButton &k : learningpanel::kindButtons) {
        QPushButton *button = this->*k.button;
        connect(button, &QPushButton::clicked, this,
                [this, button, kind = k.kind] { guarded([&] { choisirBoulier(kind, button); }); });
    }
    for (const learningpanel::ActivityButton &a : learningpanel::activityButtons) {
        QPushButton *button = this->*a.button;
        connect(button, &QPushButton::clicked, this, [this, button, activity = a.activity] {
            guarded([&] { chooseLearningActivity(activity, button); });
        });
    }
    bind(Button11, &QPushButton::clicked, &TForm1::Button11Click);

    bind(Timer2, &QTimer::timeout, &TForm1::Timer2Timer);
    bind(Timer3, &QTimer::timeout, &TForm1::Timer3Timer);

    bind(MenuItem5, &QAction::triggered, &TForm1::MenuItem5Click);
    bind(MenuItem7, &QAction::triggered, &TForm1::MenuItem7Click);
    bind(MenuItem6, &QAction::triggered, &TForm1::MenuItem6Click);
    bind(MenuItem4, &QAction::triggered, &TForm1::MenuItem4Click);
    bind(MenuItem1, &QMenu::aboutToShow, &TForm1::MenuItem1Click);
    bind(MenuItem2, &QAction::triggered, &TForm1::MenuItem2Click);

    // What the game changes by itself, whoever asked: the pieces and the frame.
    connect(&m_game, &Game::abacusChanged, this, &TForm1::showAbacus);
    connect(&m_game, &Game::verdictChanged, this, &TForm1::showVerdict);
    connect(&m_game, &Game::exerciseShown, this, &TForm1::showExercise);
}

// Each part gets the game and the controls it decorates, nothing more.
void TForm1::makeParts()
{
    m_display = new display::DisplayControl(
        this, client->palette().color(QPalette::Window),
        {.backdrop = MenuItem9, .movable = MenuItem10, .normal = MenuItem13, .large = MenuItem14,
         .fitScreen = MenuItem15});
    m_voice = new Voice(m_game, {.sound = MenuItem16, .instruction = Label1}, this);
    m_followUp = new followup::FollowUpEntry(m_game, {.menu = MenuItem3, .before = MenuItem4, .owner = this});

    // The keyboard and screen-reader aids, owned together: they go first
    // when the window goes.
    m_aids = new QObject(this);
    m_aids->setObjectName(QStringLiteral("accessAids"));
    new AnswerDigits(Edit1, m_aids);
    new EnterKey(client, m_aids);
    new CoveredFocus(client, m_aids);
    new RepresenterKeys(m_game, {.client = client, .gameArea = Shape1, .thumb = Image11}, m_aids);
    ScreenReaderWidgets seen{.client = client, .gameArea = Shape1, .fivePiece = Quinte1, .thumb = Image11,
                             .gauge = gauge, .bigNumber = LabelAffichage1};
    for (int i = 1; i <= abacus::ballCount; ++i)
        seen.balls[std::size_t(i - 1)] = ball(i);
    new ScreenReader(m_game, seen, m_aids);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        // The typed characters go through Edit1KeyPress, which may discard
        // them; keys that type nothing (arrows, Home, Delete) are not
        // characters and pass untouched.
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (text.isEmpty() || text == QStringLiteral("\x7f") || key->key() == Qt::Key_Tab
            || key->key() == Qt::Key_Backtab)
            return false;
        bool discard = false;
        for (QChar c : text) {
            QChar key = c;
            guarded([this, &key] { Edit1KeyPress(key); });
            discard = discard || key.isNull();
        }
        return discard;
    }
    if (watched == Edit2 && event->type() == QEvent::MouseButtonDblClick) {
        guarded([this] { Edit2DblClick(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// When the round under way could not be saved and the user chose to go on,
// the window stays open: closing would lose that round for good.
void TForm1::closeEvent(QCloseEvent *event)
{
    if (guarded([this] { FormClose(); }))
        event->accept();
    else
        event->ignore();
}
