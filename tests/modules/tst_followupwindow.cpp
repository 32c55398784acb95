// SPDX-License-Identifier: GPL-3.0-or-later
// The follow-up window on a small class of real files: the table and its
// sorting, a child's chart (values and colours), the exports (CSV bytes, a
// PDF that pdfinfo opens), and a data folder left exactly as it was.

#include "modules/followup/followupwindow.h"
#include "core/players/paths.h"

#include "common/classfolder.h"

#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>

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

} // namespace

class TestFollowUpWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { classfolder::makeClass(); }
    void cleanup() { FollowUpWindow::setPathChooser({}); }

    // One row per player in the roster's order, a broken file with its reason
    // in place of the figures; a click on a header sorts by that column.
    void theTableListsTheClassAndSorts()
    {
        FollowUpWindow window(nativeDataFolder());
        QCOMPARE(window.windowTitle(), QStringLiteral("Suivi des élèves"));
        QTableView *table = window.table();
        QCOMPARE(table->model()->columnCount(), 7);
        QCOMPARE(table->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Parties jouées"));
        QCOMPARE(column(table, 0), (QStringList{u"Adam"_qs, u"Hugo"_qs, u"Zoé"_qs}));
        QCOMPARE(column(table, 1), (QStringList{u"5"_qs, u"Ligne de niveau invalide : « trois »"_qs, u"3"_qs}));
        QCOMPARE(column(table, 2), (QStringList{u"0"_qs, QString(), u"3"_qs}));
        QCOMPARE(column(table, 3), (QStringList{u"—"_qs, QString(), u"16/12/2026"_qs}));
        QCOMPARE(column(table, 4), (QStringList{u"—"_qs, QString(), u"10"_qs}));
        QCOMPARE(column(table, 5), (QStringList{u"0"_qs, QString(), u"12"_qs}));
        QCOMPARE(column(table, 6), (QStringList{u"0"_qs, QString(), u"2"_qs}));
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
        clickHeader(2);   // rounds played
        const QStringList ascending = column(table, 0);
        clickHeader(2);
        const QStringList descending = column(table, 0);
        QCOMPARE(descending.first(), u"Zoé"_qs);
        QCOMPARE(ascending.last(), u"Zoé"_qs);
        clickHeader(0);
        clickHeader(0);
        QCOMPARE(column(table, 0), (QStringList{u"Zoé"_qs, u"Hugo"_qs, u"Adam"_qs}));
    }

    // A child of three rounds: one bar per round, green at 10 points or more
    // and orange below, the level as a step line, the dates at the bottom. A
    // child with no round or a broken file: a sentence instead of a chart.
    void aChildOfThreeRoundsGivesThreeColouredBars()
    {
        FollowUpWindow window(nativeDataFolder());
        window.selectPlayer(2);
        QCOMPARE(window.selectedPlayer(), 2);
        QVERIFY(window.chartView()->isVisibleTo(&window) || !window.chartView()->isHidden());
        QChart *chart = window.chart();
        QCOMPARE(chart->title(), QStringLiteral("Zoé — 3 parties"));
        const QList<QAbstractSeries *> series = chart->series();
        QCOMPARE(series.size(), 2);
        auto *bars = qobject_cast<QStackedBarSeries *>(series[0]);
        QVERIFY(bars);
        QCOMPARE(bars->count(), 2);
        QBarSet *green = bars->barSets()[0];
        QBarSet *orange = bars->barSets()[1];
        QCOMPARE(green->color(), passedColour);
        QCOMPARE(orange->color(), notPassedColour);
        QCOMPARE(green->count(), 3);
        QCOMPARE((QList<qreal>{green->at(0), green->at(1), green->at(2)}), (QList<qreal>{12, 0, 10}));
        QCOMPARE((QList<qreal>{orange->at(0), orange->at(1), orange->at(2)}), (QList<qreal>{0, 6, 0}));
        auto *levels = qobject_cast<QLineSeries *>(series[1]);
        QVERIFY(levels);
        QCOMPARE(levels->points(), (QList<QPointF>{{-0.5, 1}, {0.5, 1}, {0.5, 2}, {1.5, 2}, {1.5, 2}, {2.5, 2}}));
        QCOMPARE(levels->attachedAxes().size(), 2);
        auto *dates = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).value(0));
        QVERIFY(dates);
        QCOMPARE(dates->categoriesLabels(), (QStringList{u"14/12/26"_qs, u"15/12/26"_qs, u"16/12/26"_qs}));
        QCOMPARE(chart->axes(Qt::Vertical).size(), 2);

        window.selectPlayer(0);
        QVERIFY(window.chartView()->isHidden() || !window.chartView()->isVisibleTo(&window));
        QCOMPARE(window.noRoundText()->text(), QStringLiteral("Adam n'a pas encore joué de partie."));
        window.selectPlayer(1);
        QVERIFY(window.noRoundText()->text().startsWith(QStringLiteral("Le fichier de Hugo ne peut pas être lu.")));
    }

    // 100,000 rounds: grouped, and the title says how.
    void aHundredThousandRoundsAreGroupedAndSaidSo()
    {
        QByteArray file = "Ton niveau :\n9\nTes résultats :\n";
        for (int i = 0; i < 100000; ++i) {
            const QDate d = QDate(2026, 1, 1).addDays(i / 150);
            file += QStringLiteral("%1 -> Niveau %2. Nombres 0 à 5 : %3 point(s).\n")
                        .arg(d.toString(u"d-M-yy"_qs)).arg(1 + i / 12000).arg(i % 17)
                        .toUtf8();
        }
        classfolder::writeFile(dataFolder() + QStringLiteral("Zoé"), file);
        FollowUpWindow window(nativeDataFolder());
        window.selectPlayer(2);
        QCOMPARE(window.chart()->title(), QStringLiteral("Zoé — %1 parties (moyenne des points par semaine)")
                                              .arg(QLocale(QLocale::French).toString(100000)));
        auto *bars = qobject_cast<QStackedBarSeries *>(window.chart()->series().value(0));
        QVERIFY(bars);
        QVERIFY(bars->barSets()[0]->count() <= maxBars);
        QVERIFY(bars->barSets()[0]->count() > 50);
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
        QCOMPARE(filters, (QStringList{FollowUpWindow::csvFilter, FollowUpWindow::pdfFilter}));
        QVERIFY(window.status()->text().isEmpty());
    }

    // "Exporter…": the class as CSV (exact bytes), the child as a PDF page
    // that pdfinfo opens; the data folder is left exactly as it was.
    void exportsWriteTheirFilesAndTheDataFolderStays()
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
            QCOMPARE(offered, (QStringList{FollowUpWindow::csvFilter, FollowUpWindow::pdfFilter}));
            QCOMPARE(readAll(answer),
                     QByteArray("\xEF\xBB\xBF"
                                "Nom;Niveau;Parties jou\xC3\xA9" "es;Derni\xC3\xA8re partie;Points de la derni\xC3\xA8re partie;"
                                "Meilleurs points;Parties r\xC3\xA9ussies\r\n"
                                "Adam;5;0;;;0;0\r\n"
                                "Hugo;Ligne de niveau invalide : \xC2\xAB trois \xC2\xBB;;;;;\r\n"
                                "Zo\xC3\xA9;3;3;16/12/2026;10;12;2\r\n"));
            QVERIFY(window.status()->text().startsWith(QStringLiteral("Tableau de la classe enregistré dans")));

            answer = out.filePath(u"zoé.pdf"_qs);
            filter = FollowUpWindow::pdfFilter;
            window.exportButton()->click();
            QVERIFY2(readAll(answer).startsWith("%PDF-"), qPrintable(window.status()->text()));

            const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_qs);
            if (pdfinfo.isEmpty()) {
                qWarning("pdfinfo (poppler-utils) is missing: the PDF is not opened");
            } else {
                QProcess info;
                info.start(pdfinfo, {answer});
                QVERIFY(info.waitForFinished(30000));
                const QString output = QString::fromUtf8(info.readAllStandardOutput());
                QVERIFY2(info.exitCode() == 0, qPrintable(QString::fromUtf8(info.readAllStandardError())));
                QVERIFY2(output.contains(u"Pages:           1"_qs), qPrintable(output));
                QVERIFY2(output.contains(u"Title:           Suivi de Zoé"_qs), qPrintable(output));
            }

            // A file that cannot be written: the reason shows, nothing else.
            QVERIFY(!window.exportClassCsv(out.filePath(u"absent/classe.csv"_qs)));
            QVERIFY(window.status()->text().startsWith(QStringLiteral("Impossible d'enregistrer")));

            // Without a child chosen, only the class is offered.
            window.table()->clearSelection();
            window.table()->selectionModel()->setCurrentIndex({}, QItemSelectionModel::Clear);
            window.exportButton()->click();
            QCOMPARE(offered, QStringList{FollowUpWindow::csvFilter});
        }
        QCOMPARE(classfolder::snapshot(), before);
    }
};

QTEST_MAIN(TestFollowUpWindow)
#include "tst_followupwindow.moc"
