// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/followup/history.h"

#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QList>
#include <QMargins>
#include <QSize>
#include <QString>

#include <functional>

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QSplitter;
class QStackedWidget;
class QTableView;

namespace calimbra::followup {

class ClassModel;

// "Suivi des élèves": the class at a glance for a teacher or a parent. The
// table lists every player of the data folder (read once, when the window is
// made); selecting a child draws its history; "Exporter…" writes the class
// as CSV or the selected child as a PDF document. The window only reads the
// player files, and an export writes nothing but the file chosen.
class FollowUpWindow : public QDialog
{
    Q_OBJECT

public:
    // nativeFolder: the data folder, as bytes.
    explicit FollowUpWindow(const QByteArray &nativeFolder, QWidget *parent = nullptr);
    ~FollowUpWindow() override;

    // The save dialog of "Exporter…": given the window, the file filters and
    // the filter chosen first, it returns the path chosen ("" for none) and
    // the filter chosen. Tests replace it; by default Qt's own dialog.
    struct Choice
    {
        QString path;
        QString filter;
    };
    using PathChooser = std::function<Choice(QWidget *, const QStringList &filters)>;
    static void setPathChooser(PathChooser chooser);

    static inline const QString csvFilter = QStringLiteral("Tableau de la classe (*.csv)");
    static inline const QString pdfFilter = QStringLiteral("Graphique de l'élève (*.pdf)");

    // The size the window opens at on a screen with room for it.
    static constexpr QSize preferredSize{1100, 860};
    // Room kept around the window for the frame the window manager adds
    // (its title bar above): the frame, not only the window, fits the screen.
    static constexpr QMargins frameAllowance{8, 40, 8, 8};

    QTableView *table() const { return m_table; }
    QChart *chart() const { return m_chart; }
    QChartView *chartView() const { return m_chartView; }
    QLabel *noRoundText() const { return m_noRound; }
    QLabel *noticeText() const { return m_notice; }
    QLabel *status() const { return m_status; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *closeButton() const { return m_close; }

    // The row of the class (in roster order) of the child shown, or -1.
    int selectedPlayer() const { return m_selected; }
    void selectPlayer(int row);   // row in roster order

    // Each writes its file whole or not at all, and nothing else in its
    // folder; false with the reason in status() when it could not.
    bool exportClassCsv(const QString &path);
    bool exportChildPdf(const QString &path);

    // "Exporter…"
    void exportChosen();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitToScreen();
    void showChild(int row);

    QList<PlayerRow> m_rows;
    QString m_folderProblem;
    ClassModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    QTableView *m_table = nullptr;
    QSplitter *m_splitter = nullptr;
    QStackedWidget *m_chartArea = nullptr;
    QWidget *m_chartPage = nullptr;
    QChartView *m_chartView = nullptr;
    QChart *m_chart = nullptr;
    QLabel *m_noRound = nullptr;
    QLabel *m_notice = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_close = nullptr;
    int m_selected = -1;
    bool m_shared = false;   // the splitter was shared out at the first show
    Chart m_bars;
};

// The chart of one child: a title naming the child, the rounds and what a
// bar stands for; two bar sets stacked, green and orange (one bar per
// round: its points, in green at 10 points or more; grouped bars: the
// period's rounds, passed ones in green), the exact level line on a
// right-hand axis, dates along the bottom (fitAxes).
void fillChart(QChart *chart, const QString &name, const History &history, const Chart &bars);

// The labels of the chart's axes, as many as the plot's size holds without
// cutting one short (whole numbers up the sides, dates along the bottom):
// called again whenever the plot area changes.
void fitAxes(QChart *chart, const Chart &bars);

inline const QColor passedColour{0x2e, 0x9e, 0x3e};
inline const QColor notPassedColour{0xff, 0x78, 0x00};

} // namespace calimbra::followup
