// SPDX-License-Identifier: GPL-3.0-or-later
// The follow-up window on a small class of real files: the table and its
// sorting, a child's chart (values, colours, labels), the window on a
// netbook's screen and on a common one, the exports (CSV bytes, PDF pages
// read back with pdftotext), a data folder left exactly as it was, and an
// export folder that receives nothing but the file chosen.

#include "modules/followup/followupwindow.h"
#include "core/followup/teachercode.h"
#include "core/players/paths.h"
#include "core/players/playerlock.h"

#include "common/classfolder.h"

#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableWidget>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLegendMarker>
#include <QLineSeries>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>

#include <numeric>

using namespace calimbra;
using namespace calimbra::followup;

namespace {

QStringList column(const QTableView *table, int c)
{
    QStringList texts;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        texts << table->model()->index(r, c).data().toString();
    return texts;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStackedBarSeries *barsOf(QChart *chart)
{
    return qobject_cast<QStackedBarSeries *>(chart->series().value(0));
}

QList<qreal> values(const QBarSet *set)
{
    QList<qreal> v;
    for (int i = 0; i < set->count(); ++i)
        v << set->at(i);
    return v;
}

// The texts of the chart's scene that Qt Charts cut short ("14/12/…").
QStringList cutTexts(QChartView *view)
{
    QCoreApplication::sendPostedEvents();   // the chart laid out anew
    QStringList cut;
    for (QGraphicsItem *item : view->scene()->items()) {
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item)) {
            const QString plain = text->toPlainText();
            if (text->isVisible() && (plain.contains(u"..."_qs) || plain.contains(u'…')))
                cut << plain;
        }
    }
    return cut;
}

// The text of each page of a PDF, through pdftotext.
QStringList pdfPages(const QString &path)
{
    QProcess text;
    text.start(QStandardPaths::findExecutable(u"pdftotext"_qs), {u"-layout"_qs, path, u"-"_qs});
    if (!text.waitForFinished(60000) || text.exitCode() != 0)
        return {};
    // Ligatures ("ﬁ") read as their letters.
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The names of the export folder's entries, hidden ones included.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Every row of the table fully shown in its viewport.
int rowsInView(const QTableView *table)
{
    int shown = 0;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        if (table->viewport()->rect().contains(table->visualRect(table->model()->index(r, 0))))
            ++shown;
    }
    return shown;
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

} // namespace

class TestFollowUpWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { FollowUpWindow::setToday(QDate(2026, 12, 17)); }
    void init() { classfolder::makeClass(); }
    void cleanup()
    {
        FollowUpWindow::setPathChooser({});
        FollowUpWindow::setDoors({});
        QSettings().clear();
    }

    // One row per player in the roster's order; a damaged level line shows
    // its reason in the level's cell and the figures of the rounds read; a
    // click on a header sorts by that column.
    void theTableListsTheClassAndSorts()
    {
        FollowUpWindow window(nativeDataFolder());
        QCOMPARE(window.windowTitle(), QStringLiteral("Suivi des élèves"));
        QTableView *table = window.table();
        QCOMPARE(table->model()->columnCount(), 8);
        QCOMPARE(table->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Parties jouées"));
        QCOMPARE(column(table, 0), (QStringList{u"Adam"_qs, u"Hugo"_qs, u"Zoé"_qs}));
        QCOMPARE(column(table, 2), (QStringList{u"5"_qs, u"Ligne de niveau invalide : « trois »"_qs, u"3"_qs}));
        QCOMPARE(column(table, 3), (QStringList{u"0"_qs, u"2"_qs, u"3"_qs}));
        QCOMPARE(column(table, 4), (QStringList{u"—"_qs, u"14/12/2026"_qs, u"16/12/2026"_qs}));
        QCOMPARE(column(table, 5), (QStringList{u"—"_qs, u"4"_qs, u"10"_qs}));
        QCOMPARE(column(table, 6), (QStringList{u"0"_qs, u"11"_qs, u"12"_qs}));
        QCOMPARE(column(table, 7), (QStringList{u"0"_qs, u"1"_qs, u"2"_qs}));
        QCOMPARE(table->model()->index(2, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("1 ligne(s) du fichier ne sont pas des résultats et ne sont pas comptées."));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QHeaderView *header = table->horizontalHeader();
        const auto clickHeader = [header](int section) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                                     header->height() / 2));
        };
        clickHeader(3);   // rounds played
        QCOMPARE(column(table, 0), (QStringList{u"Adam"_qs, u"Hugo"_qs, u"Zoé"_qs}));
        clickHeader(3);
        QCOMPARE(column(table, 0), (QStringList{u"Zoé"_qs, u"Hugo"_qs, u"Adam"_qs}));
        clickHeader(2);   // level: the unknown one first
        QCOMPARE(column(table, 0), (QStringList{u"Hugo"_qs, u"Zoé"_qs, u"Adam"_qs}));
        clickHeader(0);
        clickHeader(0);
        QCOMPARE(column(table, 0), (QStringList{u"Zoé"_qs, u"Hugo"_qs, u"Adam"_qs}));
    }

    // A sort shows the first rows of the new order, wherever the table was
    // scrolled to.
    void aSortShowsTheTopOfTheNewOrder()
    {
        for (int i = 0; i < 40; ++i)
            classfolder::writeFile(dataFolder() + QStringLiteral("Élève %1").arg(i, 2, 10, QChar(u'0')),
                                   classfolder::playerFile(1 + i % 7, i));
        FollowUpWindow window(nativeDataFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableView *table = window.table();
        table->scrollToBottom();
        QVERIFY(table->verticalScrollBar()->value() > 0);
        table->horizontalHeader()->setSortIndicator(3, Qt::DescendingOrder);
        QCOMPARE(table->verticalScrollBar()->value(), 0);
        QCOMPARE(table->model()->index(0, 0).data().toString(), u"Élève 39"_qs);
    }

    // On a netbook's screen (1024 × 600) the whole window, frame and title
    // bar included, is on the screen with its buttons, and the chart keeps
    // a readable height; on a common screen it opens larger, showing a dozen
    // pupils or more at once.
    void theWindowFitsItsScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("rowsAtLeast");
        QTest::newRow("netbook 1024 x 600") << u"netbook"_qs << 6;
        QTest::newRow("common 1920 x 1080") << u"common"_qs << 12;
    }
    void theWindowFitsItsScreen()
    {
        QFETCH(QString, screen);
        QFETCH(int, rowsAtLeast);
        QScreen *on = screenNamed(screen);
        if (!on)
            QSKIP("runs on the offscreen platform with the screens that main() describes");
        // Élève 11 (fifth in the list, after Adam and Élève 0, 1, 10) passed
        // 18 levels in 360 rounds.
        for (int i = 0; i < 30; ++i)
            classfolder::writeFile(dataFolder() + QStringLiteral("Élève %1").arg(i),
                                   i == 11 ? classfolder::playerFile(19, 360) : classfolder::playerFile(2, 40));
        QWidget main;   // the game's window, which the follow-up opens over
        main.setScreen(on);
        main.setGeometry(QRect(QPoint(), QSize(999, 580)).translated(on->geometry().topLeft()));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        FollowUpWindow window(nativeDataFolder(), &main);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.selectPlayer(4);

        const QRect free = on->availableGeometry();
        // Room for a window manager's frame too, whatever this platform adds.
        const QSize framed = window.size().grownBy(FollowUpWindow::frameAllowance);
        QVERIFY(framed.width() <= free.width() && framed.height() <= free.height());
        QVERIFY(free.contains(window.frameGeometry()));
        for (QWidget *button : {static_cast<QWidget *>(window.exportButton()), static_cast<QWidget *>(window.closeButton())})
            QVERIFY(free.contains(QRect(button->mapToGlobal(QPoint()), button->size())));
        QCOMPARE(window.chart()->title(), u"Élève 11 — 360 parties (une barre par jour)"_qs);
        QVERIFY(window.chartView()->height() >= 220);
        QVERIFY2(rowsInView(window.table()) >= rowsAtLeast, qPrintable(QString::number(rowsInView(window.table()))));
        QVERIFY2(cutTexts(window.chartView()).isEmpty(), qPrintable(cutTexts(window.chartView()).join(u" | "_qs)));
    }

    // A child of three rounds: one bar per round, green at 10 points or more
    // and orange below, the level as a step line, the dates at the bottom. A
    // child with no round: a sentence instead of a chart.
    void aChildOfThreeRoundsGivesThreeColouredBars()
    {
        FollowUpWindow window(nativeDataFolder());
        window.selectPlayer(2);
        QCOMPARE(window.selectedPlayer(), 2);
        QVERIFY(!window.chartView()->isHidden() && window.chartView()->isVisibleTo(&window));
        QVERIFY(window.noticeText()->isHidden() || window.noticeText()->text().contains(u"ne sont pas des résultats"_qs));
        QChart *chart = window.chart();
        QCOMPARE(chart->title(), QStringLiteral("Zoé — 3 parties"));
        QCOMPARE(chart->series().size(), 2);
        QStackedBarSeries *bars = barsOf(chart);
        QVERIFY(bars);
        QCOMPARE(bars->count(), 2);
        QBarSet *green = bars->barSets()[0];
        QBarSet *orange = bars->barSets()[1];
        QCOMPARE(green->color(), passedColour);
        QCOMPARE(orange->color(), notPassedColour);
        QCOMPARE(green->label(), u"partie de 10 points ou plus"_qs);
        QCOMPARE(values(green), (QList<qreal>{12, 0, 10}));
        QCOMPARE(values(orange), (QList<qreal>{0, 6, 0}));
        auto *levels = qobject_cast<QLineSeries *>(chart->series()[1]);
        QVERIFY(levels);
        QCOMPARE(levels->points(), (QList<QPointF>{{-0.5, 1}, {0.5, 1}, {0.5, 2}, {2.5, 2}}));
        QCOMPARE(levels->attachedAxes().size(), 2);
        auto *dates = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).value(0));
        QVERIFY(dates);
        QCOMPARE(dates->categoriesLabels(), (QStringList{u"14/12/26"_qs, u"15/12/26"_qs, u"16/12/26"_qs}));
        QCOMPARE(chart->axes(Qt::Vertical).size(), 2);
        QCOMPARE(chart->axes(Qt::Vertical, bars).value(0)->titleText(), u"Points"_qs);

        window.selectPlayer(0);
        QVERIFY(window.chartView()->isHidden() || !window.chartView()->isVisibleTo(&window));
        QCOMPARE(window.noRoundText()->text(), QStringLiteral("Adam n'a pas encore joué de partie."));
    }

    // A damaged level line hides nothing that can be read: the chart of the
    // rounds, and the window says that the level could not be read.
    void aChildWithABadLevelLineStillShowsItsRounds()
    {
        FollowUpWindow window(nativeDataFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.selectPlayer(1);
        QVERIFY(window.chartView()->isVisible());
        QCOMPARE(window.chart()->title(), QStringLiteral("Hugo — 2 parties"));
        QCOMPARE(values(barsOf(window.chart())->barSets()[0]), (QList<qreal>{11, 0}));
        QVERIFY(window.noticeText()->isVisible());
        QCOMPARE(window.noticeText()->text(),
                 u"Le niveau de Hugo ne peut pas être lu dans son fichier (ligne de niveau invalide : « trois »). "
                 "Ses parties sont montrées ci-dessous."_qs);
    }

    // A data folder that cannot be read is named in the window, never shown
    // as a class without pupils.
    void aFolderThatCannotBeReadIsNamed()
    {
        const QByteArray missing = nativeDataFolder() + "partage-absent/";
        FollowUpWindow window(missing);
        QCOMPARE(window.table()->model()->rowCount(), 0);
        QCOMPARE(window.noRoundText()->text(),
                 QStringLiteral("Le dossier des élèves « %1 » ne peut pas être lu : il n'existe pas.")
                     .arg(QFile::decodeName(missing)));
        QVERIFY(!window.exportButton()->isEnabled());

        QDir(dataFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(dataFolder()));
        FollowUpWindow empty(nativeDataFolder());
        QCOMPARE(empty.noRoundText()->text(), QStringLiteral("Aucun élève n'est inscrit pour l'instant dans le dossier « %1 ».")
                                                  .arg(dataFolder()));
    }

    // One bar per round up to 300 rounds, grouped past them: the chart, its
    // axes and the PDF's table agree on either side of the boundary, and
    // every PDF page carries the child's name, the table's headings and its
    // number, no heading or date cut short.
    void theChartAndThePdfAgreeAtTheBoundary_data()
    {
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("bars");
        QTest::addColumn<QString>("dateTitle");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("300 rounds, one bar each")
            << 300 << 300 << u"Date de la partie"_qs << QStringList{u"Date"_qs, u"Niveau"_qs, u"Nombres"_qs, u"Points"_qs};
        QTest::newRow("301 rounds, one bar a day")
            << 301 << 61 << u"Date du début de la période"_qs
            << QStringList{u"Période"_qs, u"Parties"_qs, u"Réussies"_qs, u"Moyenne"_qs, u"Meilleurs points"_qs,
                           u"Niveau à la fin"_qs};
    }
    void theChartAndThePdfAgreeAtTheBoundary()
    {
        QFETCH(int, rounds);
        QFETCH(int, bars);
        QFETCH(QString, dateTitle);
        QFETCH(QStringList, headings);
        if (QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty())
            QSKIP("pdftotext (poppler-utils) is missing: the PDF cannot be read back");
        classfolder::writeFile(dataFolder() + QStringLiteral("Zoé"), classfolder::playerFile(16, rounds));
        FollowUpWindow window(nativeDataFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.selectPlayer(2);
        QStackedBarSeries *series = barsOf(window.chart());
        QVERIFY(series);
        QCOMPARE(series->barSets()[0]->count(), bars);
        QCOMPARE(window.chart()->axes(Qt::Horizontal).value(0)->titleText(), dateTitle);
        QCOMPARE(window.chart()->title().contains(u"une barre par jour"_qs), rounds > maxBars);
        QVERIFY2(cutTexts(window.chartView()).isEmpty(), qPrintable(cutTexts(window.chartView()).join(u" | "_qs)));

        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString pdf = out.filePath(u"zoé.pdf"_qs);
        QVERIFY2(window.exportChildPdf(pdf), qPrintable(window.status()->text()));
        const QStringList pages = pdfPages(pdf);
        QVERIFY(pages.size() >= 2);
        for (int p = 0; p < pages.size(); ++p) {
            const QString &page = pages[p];
            QVERIFY2(page.contains(u"Suivi de Zoé"_qs), qPrintable(page));
            QVERIFY2(page.contains(QStringLiteral("Page %1 sur %2").arg(p + 1).arg(pages.size())), qPrintable(page));
            for (const QString &heading : headings)
                QVERIFY2(page.contains(heading), qPrintable(heading + u'\n' + page));
            QVERIFY2(!page.contains(u"..."_qs) && !page.contains(u'…'), qPrintable(page));
        }
        QVERIFY(pages[0].contains(dateTitle));
        QVERIFY2(pages[0].contains(u"01/09/26"_qs), qPrintable(pages[0]));   // the first date label, whole
        // Every round or period is listed once, in order, over the pages.
        const QString all = pages.join(QString());
        QCOMPARE(all.count(QRegularExpression(u"^\\s*\\d\\d/\\d\\d/\\d{4}"_qs, QRegularExpression::MultilineOption)), bars);
    }

    // Past 300 rounds, each bar counts a period's rounds, those won in green:
    // a child who passed many levels shows them all, the title and the
    // legend say what a bar is, and the level line keeps every change.
    void groupedBarsShowEveryRoundWon()
    {
        QByteArray file = "Ton niveau :\n18\nTes résultats :\n";
        for (int i = 0; i < 100000; ++i) {
            const QDate d = QDate(2026, 1, 1).addDays(i / 150);
            // 17 rounds of 10 points or more, each raising the level.
            const bool won = i % 5000 == 4999 && i < 17 * 5000;
            file += QStringLiteral("%1 -> Niveau %2. Nombres 0 à 5 : %3 point(s).\n")
                        .arg(d.toString(u"d-M-yy"_qs)).arg(1 + std::min(17, i / 5000)).arg(won ? 12 : i % 9)
                        .toUtf8();
        }
        classfolder::writeFile(dataFolder() + QStringLiteral("Zoé"), file);
        FollowUpWindow window(nativeDataFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.selectPlayer(2);
        QChart *chart = window.chart();
        QCOMPARE(chart->title(), QStringLiteral("Zoé — %1 parties (une barre par semaine)")
                                     .arg(QLocale(QLocale::French).toString(100000)));
        QStackedBarSeries *bars = barsOf(chart);
        QVERIFY(bars);
        QCOMPARE(bars->barSets()[0]->label(), u"parties réussies de la semaine (10 points ou plus)"_qs);
        QCOMPARE(bars->barSets()[1]->label(), u"autres parties de la semaine"_qs);
        QCOMPARE(chart->axes(Qt::Vertical, bars).value(0)->titleText(), u"Parties"_qs);
        const QList<qreal> won = values(bars->barSets()[0]);
        const QList<qreal> others = values(bars->barSets()[1]);
        QVERIFY(won.size() <= maxBars && won.size() > 50);
        QCOMPARE(std::accumulate(won.cbegin(), won.cend(), 0.0), 17.0);
        QCOMPARE(std::accumulate(others.cbegin(), others.cend(), 0.0), 100000.0 - 17);
        auto *levels = qobject_cast<QLineSeries *>(chart->series().value(1));
        QVERIFY(levels);
        QCOMPARE(levels->count(), 2 + 2 * 17);
        QVERIFY2(cutTexts(window.chartView()).isEmpty(), qPrintable(cutTexts(window.chartView()).join(u" | "_qs)));
    }

    // "Exporter…" asks through Qt's own save dialog (its texts are Qt's
    // French ones), offering the class and, with a child chosen, the chart.
    void exportAsksThroughQtsOwnSaveDialog()
    {
        FollowUpWindow window(nativeDataFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.selectPlayer(2);
        bool own = false, saving = false;
        QStringList filters;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            own = dialog->testOption(QFileDialog::DontUseNativeDialog);
            saving = dialog->acceptMode() == QFileDialog::AcceptSave;
            filters = dialog->nameFilters();
            dialog->reject();
        });
        window.exportButton()->click();
        QVERIFY(own);
        QVERIFY(saving);
        QCOMPARE(filters, (QStringList{FollowUpWindow::csvFilter, FollowUpWindow::roundsFilter, FollowUpWindow::pdfFilter}));
        QVERIFY(window.status()->text().isEmpty());
    }

    // "Exporter…": the class as CSV (exact bytes), the child as a PDF; the
    // export folder receives those files and nothing else, a file replaced
    // keeps its mode, a failed export leaves nothing; the data folder is
    // left exactly as it was.
    void exportsWriteTheirFilesAndNothingElse()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QTest::qWait(20);
        const QStringList before = classfolder::snapshot();
        {
            FollowUpWindow window(nativeDataFolder());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.selectPlayer(2);

            QStringList offered;
            QString answer = out.filePath(u"classe.csv"_qs), filter = FollowUpWindow::csvFilter;
            FollowUpWindow::setPathChooser([&](QWidget *, const QStringList &filters) {
                offered = filters;
                return FollowUpWindow::Choice{answer, filter};
            });
            window.exportButton()->click();
            QCOMPARE(offered, (QStringList{FollowUpWindow::csvFilter, FollowUpWindow::roundsFilter, FollowUpWindow::pdfFilter}));
            const QByteArray csv("\xEF\xBB\xBF"
                                 "Nom;Niveau;Parties jou\xC3\xA9" "es;Derni\xC3\xA8re partie;Points de la derni\xC3\xA8re partie;"
                                 "Meilleurs points;Parties r\xC3\xA9ussies;Remarque\r\n"
                                 "\xE2\x81\xA0" "Adam;5;0;;;0;0;\r\n"
                                 "\xE2\x81\xA0" "Hugo;;2;2026-12-14;4;11;1;Ligne de niveau invalide : \xC2\xAB trois \xC2\xBB.\r\n"
                                 "\xE2\x81\xA0Zo\xC3\xA9;3;3;2026-12-16;10;12;2;1 ligne(s) du fichier ne sont pas des "
                                 "r\xC3\xA9sultats et ne sont pas compt\xC3\xA9" "es.\r\n");
            QCOMPARE(readAll(answer), csv);
            QCOMPARE(window.status()->text(), QStringLiteral("Le tableau de la classe est enregistré dans « %1 ».").arg(answer));
            QCOMPARE(entries(out.path()), QStringList{u"classe.csv"_qs});

            // Replaced: whole, its mode kept, still nothing else.
            QVERIFY(QFile::setPermissions(answer, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            const QFileDevice::Permissions mode = QFile::permissions(answer);
            window.exportButton()->click();
            QCOMPARE(readAll(answer), csv);
            QCOMPARE(QFile::permissions(answer), mode);
            QCOMPARE(entries(out.path()), QStringList{u"classe.csv"_qs});

            answer = out.filePath(u"zoé.pdf"_qs);
            filter = FollowUpWindow::pdfFilter;
            window.exportButton()->click();
            QVERIFY2(readAll(answer).startsWith("%PDF-"), qPrintable(window.status()->text()));
            QCOMPARE(entries(out.path()), (QStringList{u"classe.csv"_qs, u"zoé.pdf"_qs}));
            // A file that cannot be written: the reason shows, nothing is left.
            QVERIFY(!window.exportClassCsv(out.filePath(u"absent/classe.csv"_qs)));
            QCOMPARE(window.status()->text(), QStringLiteral("Impossible d'enregistrer le tableau de la classe dans "
                                                             "« %1 » : il n'existe pas.")
                                                  .arg(out.filePath(u"absent/classe.csv"_qs)));
            QVERIFY(QDir().mkdir(out.filePath(u"dossier"_qs)));
            QVERIFY(!window.exportClassCsv(out.filePath(u"dossier"_qs)));
            QVERIFY(window.status()->text().endsWith(u"c'est un dossier."_qs));
            QCOMPARE(entries(out.path()), (QStringList{u"classe.csv"_qs, u"dossier"_qs, u"zoé.pdf"_qs}));

            // Without a child chosen, only the class is offered.
            window.table()->clearSelection();
            window.table()->selectionModel()->setCurrentIndex({}, QItemSelectionModel::Clear);
            // A ".pdf" asked for all the same writes nothing.
            const QByteArray pdf = readAll(answer);
            window.exportButton()->click();
            QCOMPARE(offered, (QStringList{FollowUpWindow::csvFilter, FollowUpWindow::roundsFilter}));
            QCOMPARE(window.status()->text(), u"Choisissez d'abord un élève qui a joué."_qs);
            QCOMPARE(readAll(answer), pdf);
        }
        QCOMPARE(classfolder::snapshot(), before);

        const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_qs);
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo (poppler-utils) is missing: the PDF is not opened");
        QProcess info;
        info.start(pdfinfo, {out.filePath(u"zoé.pdf"_qs)});
        QVERIFY(info.waitForFinished(30000));
        const QString output = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(info.exitCode() == 0, qPrintable(QString::fromUtf8(info.readAllStandardError())));
        QVERIFY2(output.contains(u"Pages:           1"_qs), qPrintable(output));
        QVERIFY2(output.contains(u"Title:           Suivi de Zoé"_qs), qPrintable(output));
    }

    // Each child's status in words, its colour behind it, its reason as
    // tooltip and accessible text; the rules are written under the table,
    // the status column sorts who needs the teacher first, and the
    // teacher's own numbers change the statuses.
    void theStatusColumnSaysWhoNeedsTheTeacher()
    {
        QByteArray stuck = "Ton niveau :\n4\nTes résultats :\n";
        for (int i = 0; i < 10; ++i)
            stuck += "16-12-26 -> Niveau 4. Nombres 0 à 6 : 3 point(s).\n";
        classfolder::writeFile(dataFolder() + u"Léo"_qs, stuck);
        classfolder::writeFile(dataFolder() + u"Mia"_qs,
                               "Ton niveau :\n2\nTes résultats :\n1-12-26 -> Niveau 1. Nombres 0 à 5 : 12 point(s).\n");
        FollowUpWindow window(nativeDataFolder());
        QTableView *table = window.table();
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), u"État"_qs);
        QCOMPARE(column(table, 0), (QStringList{u"Adam"_qs, u"Hugo"_qs, u"Léo"_qs, u"Mia"_qs, u"Zoé"_qs}));
        QCOMPARE(column(table, 1), (QStringList{u"pas encore joué"_qs, u"en progrès"_qs, u"à aider"_qs,
                                                u"n'a pas joué depuis 16 jours"_qs, u"en progrès"_qs}));
        const QModelIndex leo = table->model()->index(2, 1);
        QCOMPARE(leo.data(Qt::ToolTipRole).toString(), u"Niveau 4 joué 10 fois sans être réussi, depuis le 16/12/2026."_qs);
        QCOMPARE(leo.data(Qt::AccessibleTextRole).toString(),
                 u"à aider : Niveau 4 joué 10 fois sans être réussi, depuis le 16/12/2026."_qs);
        const auto colour = [table](int row) { return table->model()->index(row, 1).data(Qt::BackgroundRole).value<QColor>(); };
        QVERIFY(colour(2).isValid());
        QVERIFY(colour(2) != colour(1) && colour(2) != colour(3) && colour(1) != colour(3));
        QCOMPARE(colour(1), colour(4));
        const auto rules = [table] { return table->model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(); };
        QVERIFY2(rules().startsWith(u"État au 17/12/2026, d'après les règles (bouton « Règles… ») :\n« à aider » : 10 parties "
                                    "au même niveau"_qs), qPrintable(rules()));

        table->sortByColumn(1, Qt::AscendingOrder);
        QCOMPARE(column(table, 0).mid(0, 2), (QStringList{u"Léo"_qs, u"Mia"_qs}));
        window.setRules(StatusRules{.stuckRounds = 11});
        table->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(column(table, 1)[2], u"régulier"_qs);
        QVERIFY(rules().contains(u"11 parties au même niveau"_qs));
        QSettings settings;
        QCOMPARE(readRules(settings).stuckRounds, 11);
    }

    // The period cuts the table, the chart and the exports: this week counts
    // only its rounds, a range its own; a child without a round in it says so.
    void thePeriodCutsTheTableTheChartAndTheExports()
    {
        FollowUpWindow window(nativeDataFolder());
        QTableView *table = window.table();
        window.periodChoice()->setCurrentIndex(window.periodChoice()->findData(int(Period::Week)));
        QCOMPARE(window.period(), periodOf(Period::Week, FollowUpWindow::today()));
        QCOMPARE(column(table, 3), (QStringList{u"0"_qs, u"1"_qs, u"3"_qs}));   // Hugo's Sunday 13th is last week

        window.setPeriod(periodOf(Period::Range, FollowUpWindow::today(), QDate(2026, 12, 15), QDate(2026, 12, 16)));
        QCOMPARE(column(table, 3), (QStringList{u"0"_qs, u"0"_qs, u"2"_qs}));
        QCOMPARE(column(table, 4), (QStringList{u"—"_qs, u"—"_qs, u"16/12/2026"_qs}));
        window.selectPlayer(2);
        QCOMPARE(window.chart()->title(), u"Zoé — 2 parties"_qs);
        QCOMPARE(window.activityTable()->rowCount(), 1);   // level 2 only: "Représenter"
        QCOMPARE(window.activityTable()->item(0, 0)->text(), u"Représenter\nbutée à gauche"_qs);
        window.selectPlayer(1);
        QVERIFY(window.noRoundText()->text().endsWith(
            u"\nHugo n'a pas joué de partie sur cette période (du 15/12/2026 au 16/12/2026)."_qs));

        QTemporaryDir out;
        QVERIFY(window.exportRoundsCsv(out.filePath(u"parties.csv"_qs)));
        const QList<QByteArray> lines = readAll(out.filePath(u"parties.csv"_qs)).split('\n');
        QCOMPARE(lines.size(), 4);   // heading, two rounds, the empty end
        QVERIFY(lines[1].contains(";2026-12-15;2;Repr\xC3\xA9senter;"));
        QVERIFY(window.exportClassCsv(out.filePath(u"classe.csv"_qs)));
        QVERIFY(readAll(out.filePath(u"classe.csv"_qs)).contains("Zo\xC3\xA9;3;2;2026-12-16;10;10;1;"));
    }

    // From the desk: a level set, a child renamed, a child archived, each
    // asked, confirmed, saved and logged, and shown at once; a "no" changes
    // nothing; an archive is read like the class, without the actions.
    void theDesksActionsAreConfirmedSavedAndShown()
    {
        bool answer = false;
        QStringList questions;
        FollowUpWindow::setDoors({
            .confirm = [&](QWidget *, const QString &question) { questions << question; return answer; },
            .askText = [](QWidget *, const QString &, const QString &, const QString &, bool) {
                return std::optional<QString>(u"Zoé-Lou"_qs);
            },
            .askLevel = [](QWidget *, const QString &, const QString &, int initial) {
                return std::optional<int>(initial + 4);
            },
        });
        FollowUpWindow window(nativeDataFolder());
        window.selectPlayer(2);
        const QByteArray before = readAll(dataFolder() + u"Zoé"_qs);
        window.changeLevel();
        QCOMPARE(questions, QStringList{u"Mettre Zoé au niveau 7 ?\n\nSes parties déjà jouées restent dans sa fiche."_qs});
        QCOMPARE(readAll(dataFolder() + u"Zoé"_qs), before);

        answer = true;
        window.changeLevel();
        QCOMPARE(readAll(dataFolder() + u"Zoé"_qs), QByteArray(before).replace("\n3\n", "\n7\n"));
        QCOMPARE(window.status()->text(), u"Zoé joue maintenant au niveau 7."_qs);
        QCOMPARE(column(window.table(), 2)[2], u"7"_qs);
        QCOMPARE(window.selectedPlayer(), 2);

        // Not while Zoé is loaded in the program that opened the window: her
        // next round would be saved under her present name.
        window.setProperty(loadedPlayerProperty, QByteArray("Zoé"));
        const qsizetype asked = questions.size();
        window.renameChild();
        window.archiveChild();
        QCOMPARE(questions.size(), asked);
        QCOMPARE(window.status()->text(), u"Zoé est choisi dans la liste des joueurs de cet ordinateur : choisissez "
                                          "d'abord un autre joueur (ou fermez Calimbra), puis recommencez."_qs);
        QVERIFY(QFile::exists(dataFolder() + u"Zoé"_qs));
        window.setProperty(loadedPlayerProperty, QByteArray("Hugo"));

        window.renameChild();
        QVERIFY(!QFile::exists(dataFolder() + u"Zoé"_qs));
        QCOMPARE(column(window.table(), 0), (QStringList{u"Adam"_qs, u"Hugo"_qs, u"Zoé-Lou"_qs}));
        QCOMPARE(window.selectedPlayer(), 2);
        QCOMPARE(window.chart()->title(), u"Zoé-Lou — 3 parties"_qs);

        window.archiveChild();
        QVERIFY(questions.last().startsWith(u"Archiver la fiche de Zoé-Lou dans « 2026-2027 » ?"_qs));
        QCOMPARE(column(window.table(), 0), (QStringList{u"Adam"_qs, u"Hugo"_qs}));
        QCOMPARE(window.status()->text(), u"La fiche de Zoé-Lou est rangée dans l'archive « 2026-2027 »."_qs);
        QVERIFY(window.classChoice()->findData(u"2026-2027"_qs) > 0);
        window.showArchive(u"2026-2027"_qs);
        QCOMPARE(column(window.table(), 0), QStringList{u"Zoé-Lou"_qs});
        window.selectPlayer(0);
        QCOMPARE(window.chart()->title(), u"Zoé-Lou — 3 parties"_qs);
        QVERIFY(!window.findChild<QPushButton *>(u"levelButton"_qs)->isEnabled());
        QVERIFY(!window.findChild<QPushButton *>(u"archiveButton"_qs)->isEnabled());

        const QList<QByteArray> journal = readAll(dataFolder() + u".calimbra-save/journal-suivi.txt"_qs).split('\n');
        QCOMPARE(journal.size(), 4);
        QVERIFY(journal[0].endsWith("\tniveau\tZo\xC3\xA9\t3 -> 7"));
        QVERIFY(journal[1].endsWith("\trenomm\xC3\xA9\tZo\xC3\xA9\t-> Zo\xC3\xA9-Lou"));
        QVERIFY(journal[2].endsWith("\tarchiv\xC3\xA9\tZo\xC3\xA9-Lou\t-> Archives/2026-2027"));
    }

    // At the year's end the whole class goes to one archive in one go; a
    // child whose round is being saved stays, and the teacher is told.
    void theWholeClassIsArchivedSaveAChildBeingSaved()
    {
        FollowUpWindow::setDoors({
            .confirm = [](QWidget *, const QString &) { return true; },
            .askText = [](QWidget *, const QString &, const QString &, const QString &initial, bool) {
                return std::optional<QString>(initial);
            },
            .askLevel = {},
        });
        FollowUpWindow window(nativeDataFolder());
        window.selectPlayer(1);
        const std::optional<PlayerLock> saving = PlayerLock::take(nativeDataFolder(), "Hugo");
        QVERIFY(saving);
        window.archiveClass();
        QCOMPARE(column(window.table(), 0), QStringList{u"Hugo"_qs});
        QCOMPARE(window.status()->text(), u"2 fiche(s) rangée(s) dans l'archive « 2026-2027 ». Pas archivées : Une partie "
                                          "de Hugo est en train d'être enregistrée : rien n'a été changé. Réessayez dans "
                                          "un instant."_qs);
        QCOMPARE(readClass(archiveFolder(nativeDataFolder(), u"2026-2027"_qs)).rows.size(), 2);
    }

    // With a teacher code, nothing of the class is read or shown until it is
    // typed: a wrong code is refused, the right one opens the desk; the
    // settings hold only its salted hash.
    void aTeacherCodeGuardsTheDesk()
    {
        QStringList typed{u"lune rousse"_qs, u"lune rousse"_qs};
        FollowUpWindow::setDoors({
            .confirm = [](QWidget *, const QString &) { return true; },
            .askText = [&](QWidget *, const QString &, const QString &, const QString &, bool secret) {
                // A code is never shown as it is typed.
                return secret ? std::optional<QString>(typed.takeFirst()) : std::nullopt;
            },
            .askLevel = {},
        });
        {
            FollowUpWindow open(nativeDataFolder());
            QVERIFY(!open.locked());
            open.changeCode();
        }
        QSettings settings;
        QVERIFY(codeMatches(storedCode(settings), u"lune rousse"_qs));
        QVERIFY(!readAll(settings.fileName()).contains("lune"));

        FollowUpWindow window(nativeDataFolder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.locked());
        QVERIFY(!window.table());
        QVERIFY(!window.unlock(u"lune"_qs));
        QCOMPARE(window.findChild<QLabel *>(u"codeMessage"_qs)->text(), u"Code incorrect."_qs);
        QVERIFY(window.locked());
        window.codeEdit()->setText(u"lune rousse"_qs);
        QTest::keyClick(window.codeEdit(), Qt::Key_Return);
        QVERIFY(!window.locked());
        QCOMPARE(column(window.table(), 0), (QStringList{u"Adam"_qs, u"Hugo"_qs, u"Zoé"_qs}));
        QVERIFY(window.table()->isVisible());
    }

    // The parents' pages: one per child in the table's order, each with the
    // name, the class, the period, the level in plain words, the teacher's
    // comment (kept beside the files) and its page number.
    void theParentsPagesHaveOneChildAPage()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty())
            QSKIP("pdftotext (poppler-utils) is missing: the PDF cannot be read back");
        QTemporaryDir out;
        QString answer = out.filePath(u"parents.pdf"_qs);
        FollowUpWindow::setPathChooser([&](QWidget *, const QStringList &filters) {
            return FollowUpWindow::Choice{answer, filters.value(0)};
        });
        {
            FollowUpWindow window(nativeDataFolder());
            window.selectPlayer(2);
            window.commentEdit()->setPlainText(u"Zoé compte très bien jusqu'à cinq."_qs);
            window.selectPlayer(0);
            window.findChild<QPushButton *>(u"parentPagesButton"_qs)->click();
            QVERIFY2(window.status()->text().startsWith(u"Les pages des parents (3 élèves) est enregistré"_qs) ||
                         window.status()->text().contains(u"enregistr"_qs),
                     qPrintable(window.status()->text()));
        }
        QCOMPARE(readAll(dataFolder() + u".calimbra-save/commentaires/Zoé"_qs),
                 QStringLiteral("Zoé compte très bien jusqu'à cinq.").toUtf8());
        const QStringList pages = pdfPages(answer);
        QCOMPARE(pages.size(), 3);
        const QStringList names{u"Adam"_qs, u"Hugo"_qs, u"Zoé"_qs};
        for (int p = 0; p < 3; ++p) {
            const QString page = pages[p].simplified();
            QVERIFY2(page.contains(u"Les progrès de "_qs + names[p]), qPrintable(page));
            QVERIFY2(page.contains(QStringLiteral("Page %1 sur 3").arg(p + 1)), qPrintable(page));
            QVERIFY2(page.contains(u"Classe : Calimbra1"_qs) && page.contains(u"Période : toutes les parties"_qs),
                     qPrintable(page));
        }
        QVERIFY2(pages[2].simplified().contains(u"Sait représenter les nombres jusqu'à 5 sur le boulier. S'exerce "
                                                "maintenant à lire les nombres jusqu'à 6 sur le boulier."_qs),
                 qPrintable(pages[2]));
        QVERIFY2(pages[2].simplified().contains(u"Zoé compte très bien jusqu'à cinq."_qs), qPrintable(pages[2]));
        QVERIFY2(pages[0].simplified().contains(u"Commence maintenant à lire les nombres jusqu'à 7 sur le boulier."_qs),
                 qPrintable(pages[0]));

        // One child alone: one page, named for the child.
        answer = out.filePath(u"zoé.pdf"_qs);
        FollowUpWindow window(nativeDataFolder());
        window.selectPlayer(2);
        QCOMPARE(window.commentEdit()->toPlainText(), u"Zoé compte très bien jusqu'à cinq."_qs);
        window.findChild<QPushButton *>(u"parentPageButton"_qs)->click();
        QCOMPARE(pdfPages(answer).size(), 1);
        QCOMPARE(window.status()->text(), QStringLiteral("La page de Zoé est enregistré dans « %1 ».").arg(answer));
    }

    // Rounds saved on another computer appear on "Rafraîchir" and when the
    // window gets the focus back, the child shown kept.
    void roundsSavedElsewhereAppearOnRefresh()
    {
        FollowUpWindow window(nativeDataFolder());
        QWidget other;
        other.show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.selectPlayer(2);
        const auto addRound = [] {
            QFile file(dataFolder() + u"Zoé"_qs);
            QVERIFY(file.open(QIODevice::Append));
            file.write("17-12-26 -> Niveau 3. Nombres 0 à 6 : 9 point(s).\n");
        };
        addRound();
        window.refreshButton()->click();
        QCOMPARE(window.selectedPlayer(), 2);
        QCOMPARE(window.chart()->title(), u"Zoé — 4 parties"_qs);
        QCOMPARE(column(window.table(), 3)[2], u"4"_qs);

        addRound();
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(&window);
        QTRY_COMPARE(window.chart()->title(), u"Zoé — 5 parties"_qs);
        QCOMPARE(window.selectedPlayer(), 2);
    }
};

// Two screens for the window to open on: a netbook's 1024 × 600 and a common
// 1920 × 1080 beside it, described to the offscreen platform the tests run on.
int main(int argc, char *argv[])
{
    QTemporaryDir screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.isValid()) {
        QFile config(screens.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly)
            && config.write(R"({"screens": [
                {"name": "netbook", "x": 0, "y": 0, "width": 1024, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                {"name": "common", "x": 1024, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
            ]})") > 0) {
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
        }
    }
    QApplication app(argc, argv);
    // The settings file the program uses.
    QCoreApplication::setOrganizationName(QStringLiteral("Apps_Varnel"));
    QCoreApplication::setApplicationName(QStringLiteral("calimbra"));
    TestFollowUpWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_followupwindow.moc"
