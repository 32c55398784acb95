// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it starts, its menu, and the drawing of the time gauge.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "window/widgets/controls.h"
#include "window/form/form1_design.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace calimbra;

using DesignRows = std::vector<DesignRow>;

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    
    void windowStartsOnThePlayerChoice();
    void controlsHaveTheirDesign_data();
    void controlsHaveTheirDesign();
    void stackingPutsBallsOverTheRodAndPanelsOverAll();
    void menuBarHoldsEveryEntry();
    void timersAreSetUp();
    void keyboardStaysWithTheAnswerField();
    void raisedPanelDrawsItsBevelWhereverARepaintReachesIt();
    void labelsHiddenAtStartTakeTheSizeOfTheirTextWhenShown();
    void designBuildsEveryParentBeforeItsControls_data();
    void designBuildsEveryParentBeforeItsControls();

    void gaugeDrawsTheElapsedTime_data();
    void gaugeDrawsTheElapsedTime();
    void scoreIsCentredOverTheGauge_data();
    void scoreIsCentredOverTheGauge();

private:
    DialogRecorder dialogs;
};

void TestWindow::windowStartsOnThePlayerChoice()
{
    TForm1 form;
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(ui(form).client->size(), QSize(999, 620));
    QCOMPARE(ui(form).client->palette().color(QPalette::Window), QColor(0xF9, 0xAE, 0xFF));
    QCOMPARE(ui(form).Entree->geometry(), QRect(4, 3, 988, 608));
    QVERIFY(!ui(form).Entree->isHidden());
    QVERIFY(ui(form).commence->isHidden());
    QVERIFY(ui(form).Fini->isHidden());
    QVERIFY(ui(form).Panel3->isHidden());
    QVERIFY(ui(form).Image11->isHidden());
    QVERIFY(!ui(form).BitBtn1->isEnabled());
    QVERIFY(!ui(form).BitBtn5->isEnabled());
    QVERIFY(!ui(form).Button9->isEnabled());
    QCOMPARE(ui(form).ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    QCOMPARE(form.game().player().joueur, QStringLiteral("null"));
    QCOMPARE(ui(form).Label3->caption(),
             QStringLiteral("Nombre de niveaux disponibles : 32 \n\rPassage au niveau suivant : 10 points minimum."));
    // The abacus of kind 1 at rest.
    QVERIFY(!ui(form).barre1->isHidden());
    QVERIFY(ui(form).Barre2->isHidden());
    QVERIFY(ui(form).Quinte1->isHidden());
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(ui(form).ball(i)->tag(), i);
        QCOMPARE(ui(form).ball(i)->hint(), QStringLiteral("0"));
        QCOMPARE(ui(form).ball(i)->objectName(), QStringLiteral("Image%1").arg(i));
    }
    QCOMPARE(ui(form).Image10->x(), 717);
    QCOMPARE(ui(form).Quinte1->tag(), 11);
}

void TestWindow::controlsHaveTheirDesign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("Shape1") << "Shape1" << "client" << QRect(10, 8, 838, 504) << "";
    QTest::newRow("Edit1") << "Edit1" << "client" << QRect(30, 374, 80, 73) << "0";
    QTest::newRow("commence") << "commence" << "client" << QRect(328, 248, 214, 121) << "Commencer";
    QTest::newRow("Fini") << "Fini" << "client" << QRect(212, 9, 407, 501) << "";
    QTest::newRow("Panel3") << "Panel3" << "client" << QRect(88, 517, 505, 94) << "";
    QTest::newRow("Button8") << "Button8" << "Panel3" << QRect(252, 56, 104, 25) << "Représenter";
    QTest::newRow("BitBtn5") << "BitBtn5" << "Panel2" << QRect(7, 12, 124, 51) << "Vérifier";
    QTest::newRow("gauge") << "gauge" << "Panel1" << QRect(13, 0, 109, 424) << "";
    QTest::newRow("BitBtn2") << "BitBtn2" << "Fini" << QRect(106, 40, 198, 58) << "Continuer";
    QTest::newRow("BitBtn4") << "BitBtn4" << "Fini" << QRect(142, 414, 142, 40) << "Quitter";
    QTest::newRow("Edit2") << "Edit2" << "Entree" << QRect(41, 156, 288, 33) << "Inscrire nouveau joueur ici.";
    QTest::newRow("ListBox1") << "ListBox1" << "Entree" << QRect(355, 17, 622, 521) << "";
    QTest::newRow("Button11") << "Button11" << "Entree" << QRect(513, 549, 314, 47) << "Mode apprentissage";
    QTest::newRow("Image11") << "Image11" << "client" << QRect(374, 376, 107, 115) << "";
}

void TestWindow::controlsHaveTheirDesign()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    TForm1 form;
    auto *w = form.findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
    if (auto *b = qobject_cast<QPushButton *>(w))
        QCOMPARE(b->text(), text);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        QCOMPARE(e->text(), text);
}

// Later controls lie over earlier ones: a ball over the rod and the frame,
// the end-of-round panel over the abacus, the player choice over everything.
void TestWindow::stackingPutsBallsOverTheRodAndPanelsOverAll()
{
    TForm1 form;
    const QPoint onBall = ui(form).Image10->geometry().center();
    QWidget *covering = ui(form).client->childAt(onBall);
    QVERIFY(covering == ui(form).Entree || ui(form).Entree->isAncestorOf(covering));
    ui(form).Entree->hide();
    QCOMPARE(ui(form).client->childAt(onBall), ui(form).Image10);
    ui(form).Fini->show();
    const QPoint onFini = ui(form).Fini->geometry().center();
    QVERIFY(ui(form).Fini->isAncestorOf(ui(form).client->childAt(onFini)) || ui(form).client->childAt(onFini) == ui(form).Fini);
    QCOMPARE(ui(form).Shape1->brushColor(), QColor(Qt::white));
    QCOMPARE(ui(form).Shape4->brushColor(), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(ui(form).Logo1->toolTip(), ui(form).Logo1->hint());
    QVERIFY(!ui(form).Logo1->hint().isEmpty());
}

void TestWindow::menuBarHoldsEveryEntry()
{
    TForm1 form;
    QStringList top;
    for (QAction *a : form.menuBar()->actions())
        top << a->text();
    QCOMPARE(top, (QStringList{QStringLiteral("Fichier"), QStringLiteral("Information"),
                               QStringLiteral("         >>>>    Calimbra   <<<<          ")}));
    QStringList file;
    for (QAction *a : ui(form).MenuItem3->actions())
        file << a->text();
    QCOMPARE(file, (QStringList{QStringLiteral("Niveau précédent"), QStringLiteral("Niveau suivant"),
                                QStringLiteral("Changer de joueur"), QStringLiteral("Affichage"),
                                QStringLiteral("Son"), QStringLiteral("Suivi des élèves…"),
                                QStringLiteral("Quitter")}));
    // "Affichage": two checkable entries, off at start, and the three sizes,
    // one checked at a time, "Normale" at start.
    QVERIFY(ui(form).MenuItem8->menuAction()->isEnabled());
    QStringList display;
    for (QAction *a : ui(form).MenuItem8->actions())
        display << a->text();
    QCOMPARE(display, (QStringList{QStringLiteral("Fond plein écran"), QStringLiteral("Déplaçable"),
                                   QStringLiteral("Taille (au prochain démarrage)")}));
    for (QAction *a : {ui(form).MenuItem9, ui(form).MenuItem10}) {
        QVERIFY(a->isEnabled() && a->isCheckable());
        QVERIFY(!a->isChecked());
    }
    QStringList sizes;
    for (QAction *a : ui(form).MenuItem12->actions()) {
        sizes << a->text();
        QVERIFY(a->isEnabled() && a->isCheckable());
        QVERIFY(a->actionGroup() && a->actionGroup()->isExclusive());
    }
    QCOMPARE(sizes, (QStringList{QStringLiteral("Normale"), QStringLiteral("Grande"),
                                 QStringLiteral("Adaptée à l'écran")}));
    QVERIFY(ui(form).MenuItem13->isChecked());
    ui(form).MenuItem14->trigger();
    QVERIFY(ui(form).MenuItem14->isChecked() && !ui(form).MenuItem13->isChecked());
    QCOMPARE(ui(form).MenuItem2->text(), QStringLiteral("A propos ..."));
    QVERIFY(ui(form).MenuItem5->isEnabled() && ui(form).MenuItem7->isEnabled() && ui(form).MenuItem4->isEnabled());
}

void TestWindow::timersAreSetUp()
{
    TForm1 form;
    // Nothing wakes the program while it waits for a player: the single
    // shots that settle the window after its construction are done at once,
    // and no timer keeps running.
    const auto noneActive = [&form] {
        const QList<QTimer *> timers = form.findChildren<QTimer *>();
        return std::none_of(timers.begin(), timers.end(), [](const QTimer *t) { return t->isActive(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(noneActive(), 1000);
    QCOMPARE(form.game().tops().periodMs(), 456);
    QVERIFY(!ui(form).Timer2->isActive());
    QCOMPARE(ui(form).Timer2->timerType(), Qt::PreciseTimer);
    QVERIFY(!ui(form).Timer3->isActive());
    QCOMPARE(ui(form).Timer3->interval(), 250);
}

// Tab leaves the answer field (it is not a character to filter), and
// clicking "Vérifier" leaves the typing cursor in the field.
void TestWindow::keyboardStaysWithTheAnswerField()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ui(form).Entree->hide();
    ui(form).BitBtn5->setEnabled(true);
    ui(form).Edit1->setFocus();
    QTest::mouseClick(ui(form).BitBtn5, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ui(form).Edit1);
    QTest::keyClick(ui(form).Edit1, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != ui(form).Edit1);

    // On the waiting screen Enter starts the round.
    form.jouer();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(ui(form).commence->isHidden());
    QVERIFY(ui(form).Timer2->isActive());
}

// The panels draw their bevel only when a repaint reaches it: a whole
// repaint and one that touches the edge both show it.
void TestWindow::raisedPanelDrawsItsBevelWhereverARepaintReachesIt()
{
    TForm1 form;
    TPanel *panel = ui(form).Entree;
    const QColor background(0xDD, 0xDD, 0xFF);
    const int y = panel->height() / 2;

    const QImage whole = panel->grab().toImage();
    QCOMPARE(whole.pixelColor(10, y), background);
    QVERIFY(whole.pixelColor(0, y) != background);
    QVERIFY(whole.pixelColor(panel->width() - 1, y) != background);

    // The region's corner is drawn at the pixmap's corner.
    QPixmap edge(20, 20);
    edge.fill(Qt::black);
    panel->render(&edge, QPoint(), QRegion(0, y - 10, 20, 20));
    QCOMPARE(edge.toImage().pixelColor(10, 10), background);
    QCOMPARE(edge.toImage().pixelColor(0, 10), whole.pixelColor(0, y));
}

// The auto-sized labels hidden at start (the big number, the verdict, the
// learning panel's label) are sized to their text once shown; a new caption
// sizes a label at once, shown or not (the verdict is centred by its width).
void TestWindow::labelsHiddenAtStartTakeTheSizeOfTheirTextWhenShown()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    ui(form).Panel3->show();
    QCOMPARE(ui(form).Label5->size(), ui(form).Label5->sizeHint());
    ui(form).LabelAffichage1->setCaption(QStringLiteral("10"));
    ui(form).LabelAffichage1->show();
    QCOMPARE(ui(form).LabelAffichage1->size(), ui(form).LabelAffichage1->sizeHint());
    ui(form).LabelAffichage1->setCaption(QStringLiteral("7"));
    QCOMPARE(ui(form).LabelAffichage1->size(), ui(form).LabelAffichage1->sizeHint());

    ui(form).Label4->setCaption(QStringLiteral("Pas assez de points.\n\rTu restes au niveau 12."));
    QVERIFY(ui(form).Fini->isHidden());
    QCOMPARE(ui(form).Label4->size(), ui(form).Label4->sizeHint());
    const QSize verdict = ui(form).Label4->size();
    ui(form).Fini->show();
    QCOMPARE(ui(form).Label4->size(), verdict);
}

// A control whose parent is not built before it would be created as a window
// of its own: such a design is refused before anything is built, and the
// error names the control and the parent (or the name used twice).
void TestWindow::designBuildsEveryParentBeforeItsControls_data()
{
    QTest::addColumn<DesignRows>("rows");
    QTest::addColumn<QStringList>("named");   // what the error names; empty: no error
    QTest::newRow("the window's own design") << windowDesignRows() << QStringList();
    QTest::newRow("unknown parent")
        << DesignRows{{"Panel3", ""}, {"Button3", "Panel3"}, {"Button12", "Panel4"}}
        << QStringList{"Button12", "Panel4"};
    QTest::newRow("parent declared after its control")
        << DesignRows{{"Shape1", ""}, {"Label4", "Fini"}, {"Fini", ""}}
        << QStringList{"Label4", "Fini"};
    QTest::newRow("name used twice")
        << DesignRows{{"Fini", ""}, {"Label4", "Fini"}, {"Fini", ""}} << QStringList{"Fini"};
}

void TestWindow::designBuildsEveryParentBeforeItsControls()
{
    QFETCH(DesignRows, rows);
    QFETCH(QStringList, named);
    try {
        checkDesignParents(rows);
        QVERIFY2(named.isEmpty(), "a faulty design was accepted");
    } catch (const std::logic_error &e) {
        QVERIFY2(!named.isEmpty(), e.what());
        for (const QString &name : named)
            QVERIFY2(QString::fromUtf8(e.what()).contains(name), e.what());
    }
}

void TestWindow::gaugeDrawsTheElapsedTime_data()
{
    // The colour at column x, row y of the gauge after gaugeProgress(v).
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("colour");
    const QColor frame(0x00, 0x80, 0x00), back(0xAA, 0x10, 0xAA), bar(0x00, 0xFF, 0x00),
        edge(0xFF, 0x00, 0x00);
    QTest::newRow("frame, top left") << 0 << 0 << 0 << frame;
    QTest::newRow("frame is 3 wide") << 0 << 2 << 100 << frame;
    QTest::newRow("background inside") << 0 << 3 << 100 << back;
    QTest::newRow("v=0 above the strip") << 0 << 50 << 420 << back;
    QTest::newRow("v=0 strip's edge") << 0 << 50 << 422 << edge;
    QTest::newRow("v=0 strip's inside") << 0 << 50 << 423 << bar;
    QTest::newRow("v=1 no bar") << 1 << 50 << 422 << frame;
    QTest::newRow("v=1 no bar above") << 1 << 50 << 419 << back;
    QTest::newRow("v=50 above the bar") << 50 << 50 << 213 << back;
    QTest::newRow("v=50 bar's top") << 50 << 50 << 214 << edge;
    QTest::newRow("v=50 bar") << 50 << 50 << 300 << bar;
    QTest::newRow("v=50 bar's bottom") << 50 << 50 << 421 << edge;
    QTest::newRow("v=100 frame above") << 100 << 50 << 1 << frame;
    QTest::newRow("v=100 bar's top") << 100 << 50 << 2 << edge;
    QTest::newRow("v=100 bar") << 100 << 50 << 3 << bar;
    QTest::newRow("v=100 bar's left") << 100 << 2 << 100 << edge;
    QTest::newRow("v=100 bar's right") << 100 << 106 << 100 << edge;
    QTest::newRow("v=100 frame right") << 100 << 107 << 100 << frame;
}

void TestWindow::gaugeDrawsTheElapsedTime()
{
    QFETCH(int, v);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QColor, colour);
    TForm1 form;
    form.lescore(88);   // an earlier drawing, wholly covered by the next one
    form.gaugeProgress(v);
    const QImage *surface = ui(form).gauge->surface();
    QVERIFY(surface);
    QCOMPARE(surface->size(), QSize(109, 424));
    QCOMPARE(surface->pixelColor(x, y), colour);
}

void TestWindow::scoreIsCentredOverTheGauge_data()
{
    QTest::addColumn<int>("score");
    QTest::newRow("one digit") << 7;
    QTest::newRow("two digits") << 42;
    QTest::newRow("three digits") << 100;
}

void TestWindow::scoreIsCentredOverTheGauge()
{
    QFETCH(int, score);
    TForm1 form;
    for (int tick = 0; tick < 50; ++tick)   // the bar half way up, behind the score
        form.game().tick();
    form.lescore(score);
    const QImage image = *ui(form).gauge->surface();
    // The bounding box of the black text.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Qt::black) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    QVERIFY2(right >= 0, "no text drawn");
    QVERIFY(qAbs((left + right) / 2 - image.width() / 2) <= 3);
    // The text box is centred; the digits sit in its upper part (no descender).
    QVERIFY(qAbs((top + bottom) / 2 - image.height() / 2) <= 12);
    // The bar of the current tick is drawn under the number.
    QCOMPARE(image.pixelColor(5, 300), QColor(0x00, 0xFF, 0x00));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
