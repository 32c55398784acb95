// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboards of real classrooms, through key events as the window system
// delivers them (with their native key codes) to the window shown as the
// program shows it: digits by their key's place on every layout, Enter on
// every button, the keyboard order of each screen without covered controls,
// and a whole "Représenter" round played and scored by keyboard alone.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "common/roundsteps.h"
#include "common/systemkeys.h"
#include "window/parts/displaycontrol.h"
#include "core/players/paths.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

using systemkeys::press;

TForm1 *shownForm = nullptr;

// The control with the focus, by its name (the combo box for its line edit);
// on a screen smaller than the window, inside the view that draws the game.
QString focused()
{
    QWidget *w = QApplication::focusWidget();
    if (qobject_cast<QGraphicsView *>(w) && shownForm)
        w = ui(*shownForm).client->focusWidget();
    if (!w)
        return QStringLiteral("<none>");
    if (w->objectName().isEmpty() && w->parentWidget())
        return w->parentWidget()->objectName();
    return w->objectName();
}

// The keyboard order from the control with the focus: the names met by Tab
// until the first comes again, or until Tab stays on the last control (the
// view that draws the game on a small screen keeps it there).
QStringList tabCycle()
{
    QStringList names{focused()};
    for (int i = 0; i < 40; ++i) {
        press(Qt::Key_Tab, QStringLiteral("\t"), 23);
        if (focused() == names.first() || focused() == names.last())
            return names;
        names << focused();
    }
    return names << QStringLiteral("<no cycle>");
}

struct Window
{
    DialogRecorder dialogs;
    TForm1 form;

    Window()
    {
        form.display()->showWindow();   // as the program shows it
        shownForm = &form;
    }
    ~Window() { shownForm = nullptr; }
    // The window shown, or the view drawing its game on a small screen, is active.
    bool active()
    {
        return QTest::qWaitFor([this] { return QGuiApplication::focusWindow() && ui(form).client->isActiveWindow(); });
    }
    // The player registered with the level, chosen in the list.
    void registerPlayer(const QString &name, int level)
    {
        form.inscrit(name, QString::number(level), calimbra::nativeDataFolder());
        form.Toutdebut();
    }
    // Round ticks, as the round clock would give them (its timer stopped).
    void ticks(int n)
    {
        ui(form).Timer2->stop();
        for (int i = 0; i < n; ++i)
            form.Timer2Timer();
    }
    // The pause after a right answer, up to the next exercise.
    void pause()
    {
        ui(form).Timer3->stop();
        for (int i = 0; i < 5; ++i)
            form.Timer3Timer();
    }
};

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init() { QDir(calimbra::dataFolder()).removeRecursively(); }

    void topRowAndKeypadGiveDigitsOnEveryLayout_data();
    void topRowAndKeypadGiveDigitsOnEveryLayout();
    void otherKeysBehaveAsTyped_data();
    void otherKeysBehaveAsTyped();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterWithNoButtonFocusedPressesTheDefaultButton();
    void tabSkipsCoveredControlsOnEveryScreen();
    void typedNameThenJouerShowsCommencer_data();
    void typedNameThenJouerShowsCommencer();
    void nameShownAgainByASaveThenTabReachesJouer();
    void focusGivenUnderAPanelPassesToThePanel();
    void representerRoundPlayedAndScoredByKeyboardAlone();
    void representerKeysOnEveryAbacusKind_data();
    void representerKeysOnEveryAbacusKind();
};

// A reading exercise is open and its field has the focus.
static void openReading(Window &w)
{
    ui(w.form).Button11->click();   // the learning mode: "Lire" on kind 1
    ui(w.form).Button7->click();
    ui(w.form).Edit1->setFocus();
    QCOMPARE(focused(), QStringLiteral("Edit1"));
}

// (layout, key, produced character, expected digit): the key code is the
// key's place, the same on every layout; the Qt key and text are what the
// layout makes of it.
void TestKeyboard::topRowAndKeypadGiveDigitsOnEveryLayout_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("digit");
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, keypad = Qt::KeypadModifier;
    struct Row
    {
        const char *name;
        quint32 code;
        int key;
        const char16_t *text;
        int modifiers;
        const char *digit;
    };
    const Row rows[] = {
        // French AZERTY, without Shift: the signs of the top row
        {"fr 1 &", 10, Qt::Key_Ampersand, u"&", none, "1"},
        {"fr 2 é", 11, Qt::Key_Eacute, u"é", none, "2"},
        {"fr 3 \"", 12, Qt::Key_QuoteDbl, u"\"", none, "3"},
        {"fr 4 '", 13, Qt::Key_Apostrophe, u"'", none, "4"},
        {"fr 5 (", 14, Qt::Key_ParenLeft, u"(", none, "5"},
        {"fr 6 -", 15, Qt::Key_Minus, u"-", none, "6"},
        {"fr 7 è", 16, Qt::Key_Egrave, u"è", none, "7"},
        {"fr 8 _", 17, Qt::Key_Underscore, u"_", none, "8"},
        {"fr 9 ç", 18, Qt::Key_Ccedilla, u"ç", none, "9"},
        {"fr 0 à", 19, Qt::Key_Agrave, u"à", none, "0"},
        {"fr Shift 7", 16, Qt::Key_7, u"7", shift, "7"},
        {"fr Caps Lock 2 É", 11, Qt::Key_Eacute, u"É", none, "2"},
        {"fr Caps Lock 0 À", 19, Qt::Key_Agrave, u"À", none, "0"},
        // Belgian AZERTY
        {"be 6 §", 15, Qt::Key_section, u"§", none, "6"},
        {"be 8 !", 17, Qt::Key_Exclam, u"!", none, "8"},
        {"be Shift 8", 17, Qt::Key_8, u"8", shift, "8"},
        // German QWERTZ
        {"de 3", 12, Qt::Key_3, u"3", none, "3"},
        {"de Shift 1 !", 10, Qt::Key_Exclam, u"!", shift, "1"},
        {"de Shift 3 §", 12, Qt::Key_section, u"§", shift, "3"},
        {"de Shift 7 /", 16, Qt::Key_Slash, u"/", shift, "7"},
        {"de Shift 0 =", 19, Qt::Key_Equal, u"=", shift, "0"},
        // US QWERTY
        {"us 9", 18, Qt::Key_9, u"9", none, "9"},
        {"us Shift 2 @", 11, Qt::Key_At, u"@", shift, "2"},
        {"us Shift 6 ^", 15, Qt::Key_AsciiCircum, u"^", shift, "6"},
        {"us Caps Lock 4", 13, Qt::Key_4, u"4", none, "4"},
        // The keypad, Num Lock on and off (any layout)
        {"keypad 5 Num Lock on", 84, Qt::Key_5, u"5", keypad, "5"},
        {"keypad 7 Home", 79, Qt::Key_Home, u"", keypad, "7"},
        {"keypad 8 Up", 80, Qt::Key_Up, u"", keypad, "8"},
        {"keypad 9 PageUp", 81, Qt::Key_PageUp, u"", keypad, "9"},
        {"keypad 4 Left", 83, Qt::Key_Left, u"", keypad, "4"},
        {"keypad 5 Clear", 84, Qt::Key_Clear, u"", keypad, "5"},
        {"keypad 6 Right", 85, Qt::Key_Right, u"", keypad, "6"},
        {"keypad 1 End", 87, Qt::Key_End, u"", keypad, "1"},
        {"keypad 2 Down", 88, Qt::Key_Down, u"", keypad, "2"},
        {"keypad 3 PageDown", 89, Qt::Key_PageDown, u"", keypad, "3"},
        {"keypad 0 Insert", 90, Qt::Key_Insert, u"", keypad, "0"},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << r.code << r.key << QString::fromUtf16(r.text) << r.modifiers
                              << QString::fromLatin1(r.digit);
}

void TestKeyboard::topRowAndKeypadGiveDigitsOnEveryLayout()
{
    QFETCH(quint32, code);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, digit);
    Window w;
    QVERIFY(w.active());
    openReading(w);
    press(key, text, code, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(ui(w.form).Edit1->text(), digit);
    // The typed digit is judged as any other.
    press(Qt::Key_1, QStringLiteral("1"), 10);
    QCOMPARE(ui(w.form).Edit1->text(), digit + QStringLiteral("1"));
}

// Keys away from the digits' places type as before: letters and signs are
// refused, Backspace erases, shortcuts stay shortcuts.
void TestKeyboard::otherKeysBehaveAsTyped_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");   // the field held "4"
    QTest::newRow("fr a") << 24u << int(Qt::Key_A) << QStringLiteral("a") << 0 << QStringLiteral("4");
    QTest::newRow("fr ) beside 0") << 20u << int(Qt::Key_ParenRight) << QStringLiteral(")") << 0 << QStringLiteral("4");
    QTest::newRow("us - beside 0") << 20u << int(Qt::Key_Minus) << QStringLiteral("-") << 0 << QStringLiteral("4");
    QTest::newRow("space") << 65u << int(Qt::Key_Space) << QStringLiteral(" ") << 0 << QStringLiteral("4");
    QTest::newRow("keypad , Delete") << 91u << int(Qt::Key_Delete) << QString() << int(Qt::KeypadModifier)
                                    << QStringLiteral("4");
    QTest::newRow("keypad +") << 86u << int(Qt::Key_Plus) << QStringLiteral("+") << int(Qt::KeypadModifier)
                             << QStringLiteral("4");
    QTest::newRow("Backspace") << 22u << int(Qt::Key_Backspace) << QStringLiteral("\b") << 0 << QString();
    QTest::newRow("Ctrl+1 (fr &)") << 10u << int(Qt::Key_Ampersand) << QStringLiteral("&")
                                  << int(Qt::ControlModifier) << QStringLiteral("4");
}

void TestKeyboard::otherKeysBehaveAsTyped()
{
    QFETCH(quint32, code);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    Window w;
    QVERIFY(w.active());
    openReading(w);
    press(Qt::Key_4, QStringLiteral("4"), 13);
    press(key, text, code, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(ui(w.form).Edit1->text(), after);
}

// Every button of the window, given the focus on its screen, is pressed by
// Return and by the keypad's Enter, once per press.
void TestKeyboard::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const char *name : {"Button5", "BitBtn1", "Button11", "commence", "BitBtn5", "BitBtn2", "BitBtn3",
                             "BitBtn4", "Button3", "Button4", "Button6", "Button7", "Button8", "Button9",
                             "Button10"}) {
        QTest::addRow("%s Return", name) << QString::fromLatin1(name) << int(Qt::Key_Return);
        QTest::addRow("%s keypad Enter", name) << QString::fromLatin1(name) << int(Qt::Key_Enter);
    }
}

void TestKeyboard::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    Window w;
    TForm1 &f = w.form;
    QVERIFY(w.active());
    w.registerPlayer(QStringLiteral("Zoé"), 1);
    ui(f).ComboBox1->setCurrentText(QStringLiteral("Zoé"));
    f.ComboBox1Change();
    auto *target = ui(f).client->findChild<QPushButton *>(button);
    QVERIFY(target);
    // Its screen.
    if (button == u"commence" || button == u"BitBtn5") {
        f.BitBtn1Click();
        if (button == u"BitBtn5")
            f.commenceClick();
    } else if (button == u"BitBtn2" || button == u"BitBtn3" || button == u"BitBtn4") {
        f.BitBtn1Click();
        f.commenceClick();
        w.ticks(100);
    } else if (ui(f).Panel3->isAncestorOf(target)) {
        f.Button11Click();
        if (button == u"Button9")
            f.Button4Click();   // "Lire 2" needs the middle bar
    } else if (button == u"Button5") {
        ui(f).Edit2->setText(QStringLiteral("Léo"));
    }
    QVERIFY2(target->isVisible() && target->isEnabled(), "the button is not on its screen");
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(focused(), button);
    QSignalSpy pressed(target, &QPushButton::clicked);
    w.dialogs.clear();
    press(key, QStringLiteral("\r"), key == Qt::Key_Enter ? 104 : 36,
          key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(pressed.size(), 1);
    if (button == u"Button5")
        QVERIFY(QFile::exists(calimbra::dataFolder() + QStringLiteral("Léo")));
    if (button == u"BitBtn1")
        QVERIFY(ui(f).commence->isVisible());
    if (button == u"commence")
        QVERIFY(ui(f).Timer2->isActive());
    if (button == u"BitBtn5")
        QCOMPARE(w.dialogs.messages, QStringList{QStringLiteral("Tu n'as rien écrit")});
    if (button == u"BitBtn2")
        QVERIFY(ui(f).commence->isVisible() && ui(f).Fini->isHidden());
}

// On the waiting screen, an Enter that no control takes (the game area has
// the focus) presses "Commencer", the window's default button.
void TestKeyboard::enterWithNoButtonFocusedPressesTheDefaultButton()
{
    Window w;
    TForm1 &f = w.form;
    QVERIFY(w.active());
    w.registerPlayer(QStringLiteral("Zoé"), 1);
    ui(f).ComboBox1->setCurrentText(QStringLiteral("Zoé"));
    f.ComboBox1Change();
    f.BitBtn1Click();
    ui(f).Shape1->setFocus(Qt::TabFocusReason);
    QCOMPARE(focused(), QStringLiteral("Shape1"));
    press(Qt::Key_Return, QStringLiteral("\r"), 36);
    QVERIFY(ui(f).commence->isHidden());
    QVERIFY(ui(f).Timer2->isActive());
}

// The keyboard order of each screen holds its own controls only: nothing
// that the player choice, the end-of-round panel or the waiting screen lies
// over, and the designed order otherwise.
void TestKeyboard::tabSkipsCoveredControlsOnEveryScreen()
{
    Window w;
    TForm1 &f = w.form;
    QVERIFY(w.active());
    w.registerPlayer(QStringLiteral("Zoé"), 1);

    // The player choice lies over the game: the answer field, "Vérifier"
    // and the game area are not reached, even once a round was played.
    ui(f).ComboBox1->setFocus(Qt::TabFocusReason);
    QCOMPARE(tabCycle(), (QStringList{"ComboBox1", "Edit2", "Button5", "ListBox1", "Button11"}));
    ui(f).ComboBox1->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down, QString(), 116);   // the name chosen in the list
    QCOMPARE(f.game().player().joueur, QStringLiteral("Zoé"));
    const QStringList withPlayer = tabCycle();
    QCOMPARE(withPlayer.join(u' '), QStringLiteral("ComboBox1 BitBtn1 Edit2 Button5 ListBox1 Button11"));

    ui(f).ComboBox1->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab, QStringLiteral("\t"), 23);
    QCOMPARE(focused(), QStringLiteral("BitBtn1"));
    press(Qt::Key_Return, QStringLiteral("\r"), 36);
    QCOMPARE(tabCycle(), (QStringList{"commence", "Shape1"}));
    ui(f).commence->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return, QStringLiteral("\r"), 36);
    QCOMPARE(focused(), QStringLiteral("Edit1"));   // level 1: "lire"
    ui(f).Shape1->setFocus(Qt::TabFocusReason);
    QCOMPARE(tabCycle(), (QStringList{"Shape1", "BitBtn5", "Edit1"}));

    // The end of the round: its panel lies over the game area and offers "Continuer".
    w.ticks(100);
    QCOMPARE(focused(), QStringLiteral("BitBtn2"));
    QCOMPARE(tabCycle(), (QStringList{"BitBtn2", "BitBtn3", "BitBtn4"}));
    ui(f).BitBtn2->setFocus(Qt::TabFocusReason);

    // "Autre joueur": the player choice again, over the answer field that
    // had the focus during the round.
    press(Qt::Key_Tab, QStringLiteral("\t"), 23);
    press(Qt::Key_Return, QStringLiteral("\r"), 36);
    QVERIFY(ui(f).Entree->isVisible());
    QVERIFY(ui(f).Edit1->isVisibleTo(ui(f).client));
    ui(f).ComboBox1->setFocus(Qt::TabFocusReason);
    const QStringList choice = tabCycle();
    QVERIFY2(!choice.contains(QStringLiteral("Edit1")) && !choice.contains(QStringLiteral("BitBtn5"))
                 && !choice.contains(QStringLiteral("Shape1")),
             qPrintable(choice.join(u' ')));
    // A digit typed now reaches no answer field: the next waiting screen is white.
    press(Qt::Key_7, QStringLiteral("7"), 16, Qt::ShiftModifier);
    QCOMPARE(ui(f).Edit1->text(), QString());

    // The learning mode, reading: the game area, the answer field and the toolbar.
    ui(f).Button11->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return, QStringLiteral("\r"), 36);
    ui(f).Shape1->setFocus(Qt::TabFocusReason);
    QCOMPARE(tabCycle(), (QStringList{"Shape1", "Edit1", "Button3", "Button4", "Button6", "Button7",
                                      "Button8", "Button10"}));
}

// A name typed in "Qui joue ?" (not picked from the list) is loaded as it
// is typed; leaving the field then confirms that name and loads nothing
// again (a load under way would disable "Jouer" for that instant): Tab
// lands on "Jouer" and Enter shows the waiting screen, or a click on
// "Jouer" shows it.
void TestKeyboard::typedNameThenJouerShowsCommencer_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("Tab, then Enter") << false;
    QTest::newRow("a click on Jouer") << true;
}

void TestKeyboard::typedNameThenJouerShowsCommencer()
{
    QFETCH(bool, click);
    Window w;
    TForm1 &f = w.form;
    QVERIFY(w.active());
    w.registerPlayer(QStringLiteral("Lina"), 1);
    w.registerPlayer(QStringLiteral("Zoé"), 1);
    ui(f).ComboBox1->setFocus(Qt::TabFocusReason);   // "Qui joue ?" all selected
    // Z (Shift and the key of W on QWERTY, on AZERTY), o, é (the 2 of the top row)
    press(Qt::Key_Z, QStringLiteral("Z"), 25, Qt::ShiftModifier);
    press(Qt::Key_O, QStringLiteral("o"), 32);
    press(Qt::Key_Eacute, QStringLiteral("é"), 11);
    QCOMPARE(ui(f).ComboBox1->currentText(), QStringLiteral("Zoé"));
    QCOMPARE(f.game().player().joueur, QStringLiteral("Zoé"));
    QVERIFY(f.game().canPlay());

    QSignalSpy loads(&f.game(), &calimbra::Game::playerChanged);
    if (click) {
        QTest::mouseClick(ui(f).BitBtn1, Qt::LeftButton);
    } else {
        press(Qt::Key_Tab, QStringLiteral("\t"), 23);
        QCOMPARE(focused(), QStringLiteral("BitBtn1"));
        press(Qt::Key_Return, QStringLiteral("\r"), 36);
    }
    QCOMPARE(loads.size(), 0);
    QCOMPARE(f.game().screen(), calimbra::Game::Screen::Waiting);
    QCOMPARE(focused(), QStringLiteral("commence"));
    QVERIFY(w.dialogs.messages.isEmpty() && w.dialogs.errors.isEmpty());
}

// The save of a round puts the player's name back into "Qui joue ?" (a
// registration had emptied it); leaving the field then confirms that name
// and loads the player again: Tab still lands on "Jouer", which that load
// never disables.
void TestKeyboard::nameShownAgainByASaveThenTabReachesJouer()
{
    Window w;
    TForm1 &f = w.form;
    QVERIFY(w.active());
    w.registerPlayer(QStringLiteral("Zoé"), 1);
    roundsteps::choose(f, QStringLiteral("Zoé"));
    ui(f).Edit2->setText(QStringLiteral("Léo"));
    f.Button5Click();
    QCOMPARE(ui(f).ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    roundsteps::endRound(f, 3);
    f.BitBtn3Click();   // "Autre joueur"
    QCOMPARE(ui(f).ComboBox1->currentText(), QStringLiteral("Zoé"));

    ui(f).ComboBox1->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab, QStringLiteral("\t"), 23);
    QCOMPARE(focused(), QStringLiteral("BitBtn1"));
    press(Qt::Key_Return, QStringLiteral("\r"), 36);
    QCOMPARE(f.game().screen(), calimbra::Game::Screen::Waiting);
}

// The program giving the focus to a covered control (the answer field of an
// exercise opened under the player choice) sends it to the panel instead.
void TestKeyboard::focusGivenUnderAPanelPassesToThePanel()
{
    Window w;
    TForm1 &f = w.form;
    QVERIFY(w.active());
    ui(f).Edit1->setEnabled(true);
    ui(f).Edit1->show();
    ui(f).Edit1->setFocus();
    QTRY_COMPARE(focused(), QStringLiteral("ComboBox1"));
    QCOMPARE(ui(f).Edit1->focusPolicy(), Qt::NoFocus);
    ui(f).Entree->hide();
    QCOMPARE(ui(f).Edit1->focusPolicy(), Qt::StrongFocus);
}

// Level 2 ("representer", 1 to 5 on the abacus with the stop at the left):
// the player chosen, the round started, every number built and checked, the
// round ended and continued, with keys alone. The round scores 12 and passes.
void TestKeyboard::representerRoundPlayedAndScoredByKeyboardAlone()
{
    Window w;
    TForm1 &f = w.form;
    QVERIFY(w.active());
    w.registerPlayer(QStringLiteral("Zoé"), 2);
    ui(f).ComboBox1->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down, QString(), 116);           // the first name of the list
    QCOMPARE(f.game().player().joueur, QStringLiteral("Zoé"));
    press(Qt::Key_Tab, QStringLiteral("\t"), 23);  // "Jouer"
    press(Qt::Key_Return, QStringLiteral("\r"), 36);
    QCOMPARE(focused(), QStringLiteral("commence"));
    press(Qt::Key_Return, QStringLiteral("\r"), 36);
    ui(f).Timer2->stop();   // the test gives the round's ticks itself
    QCOMPARE(f.game().activite(), calimbra::Activity::Representer);
    QCOMPARE(focused(), QStringLiteral("Shape1"));

    // Each exercise with other keys: +, =, ← and ↑, one ball too many taken
    // back with −, → or ↓, Enter to check.
    struct Keys
    {
        int more;
        QString moreText;
        quint32 moreCode;
        int less;
        QString lessText;
        quint32 lessCode;
    };
    const Keys keys[] = {
        {Qt::Key_Plus, QStringLiteral("+"), 21, Qt::Key_Minus, QStringLiteral("-"), 20},   // us +/- (Shift =)
        {Qt::Key_Equal, QStringLiteral("="), 21, Qt::Key_Right, QString(), 114},
        {Qt::Key_Left, QString(), 113, Qt::Key_Down, QString(), 116},
        {Qt::Key_Up, QString(), 111, Qt::Key_Minus, QStringLiteral("-"), 82},               // keypad −
        {Qt::Key_Plus, QStringLiteral("+"), 86, Qt::Key_Minus, QStringLiteral("-"), 15},   // keypad +, fr −
    };
    for (int exercise = 0; exercise < 12; ++exercise) {
        const Keys &k = keys[exercise % std::size(keys)];
        const int n = ui(f).LabelAffichage1->caption().toInt();   // as the child reads it
        QVERIFY(n >= 1 && n <= 5);
        QCOMPARE(f.compterPoints(), 0);
        const Qt::KeyboardModifiers moreMods = k.moreCode >= 79 && k.moreCode <= 91 ? Qt::KeypadModifier : Qt::NoModifier;
        const Qt::KeyboardModifiers lessMods = k.lessCode >= 79 && k.lessCode <= 91 ? Qt::KeypadModifier : Qt::NoModifier;
        for (int i = 0; i <= n; ++i)
            press(k.more, k.moreText, k.moreCode, moreMods);
        QCOMPARE(f.compterPoints(), n + 1);
        press(k.less, k.lessText, k.lessCode, lessMods);
        QCOMPARE(f.compterPoints(), n);
        press(Qt::Key_Return, QStringLiteral("\r"), 36);
        QCOMPARE(f.game().points(), exercise + 1);
        w.pause();
        QCOMPARE(focused(), QStringLiteral("Shape1"));
    }
    // A wrong placement checked with Enter scores nothing.
    press(Qt::Key_Plus, QStringLiteral("+"), 86, Qt::KeypadModifier);
    if (ui(f).LabelAffichage1->caption() == u"1")
        press(Qt::Key_Plus, QStringLiteral("+"), 86, Qt::KeypadModifier);
    press(Qt::Key_Return, QStringLiteral("\r"), 36);
    QCOMPARE(f.game().points(), 12);

    w.ticks(100);
    QCOMPARE(w.dialogs.messages, QStringList{QStringLiteral("C'est fini pour cette fois.")});
    QCOMPARE(f.game().player().niveau, 3);
    QFile file(calimbra::dataFolder() + QStringLiteral("Zoé"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("12"));
    QCOMPARE(focused(), QStringLiteral("BitBtn2"));
    press(Qt::Key_Return, QStringLiteral("\r"), 36);   // "Continuer"
    QVERIFY(ui(f).commence->isVisible());
    QCOMPARE(f.game().activite(), calimbra::Activity::Lire);
}

// On each abacus kind, + from nothing gives 1, 2 … 10 and − back to 0, one
// more or one fewer each key, the balls always one run against the stop
// (checked by the abacus's own count and layout).
void TestKeyboard::representerKeysOnEveryAbacusKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("stop at the left") << 1;
    QTest::newRow("middle bar") << 2;
    QTest::newRow("five-ball piece") << 3;
}

void TestKeyboard::representerKeysOnEveryAbacusKind()
{
    QFETCH(int, kind);
    Window w;
    TForm1 &f = w.form;
    QVERIFY(w.active());
    f.Button11Click();
    QPushButton *const kinds[] = {ui(f).Button3, ui(f).Button4, ui(f).Button6};
    kinds[kind - 1]->click();
    ui(f).Button8->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return, QStringLiteral("\r"), 36);   // "Représenter"
    QCOMPARE(focused(), QStringLiteral("Shape1"));
    for (int n = 1; n <= 10; ++n) {
        press(Qt::Key_Plus, QStringLiteral("+"), 86, Qt::KeypadModifier);
        QCOMPARE(f.compterPoints(), n);
    }
    press(Qt::Key_Plus, QStringLiteral("+"), 86, Qt::KeypadModifier);
    QCOMPARE(f.compterPoints(), 10);
    for (int n = 9; n >= 0; --n) {
        press(Qt::Key_Minus, QStringLiteral("-"), 82, Qt::KeypadModifier);
        QCOMPARE(f.compterPoints(), n);
    }
    press(Qt::Key_Minus, QStringLiteral("-"), 82, Qt::KeypadModifier);
    QCOMPARE(f.compterPoints(), 0);
    // Enter is the thumb: the right count turns the frame green.
    const int n = f.game().nombre();
    for (int i = 0; i < n; ++i)
        press(Qt::Key_Left, QString(), 113);
    press(Qt::Key_Return, QStringLiteral("\r"), 36);
    QCOMPARE(ui(f).Shape1->brushColor(), QColor(0x00, 0xFF, 0x00));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
