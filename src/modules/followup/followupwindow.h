// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/followup/history.h"

#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStackedWidget;
class QTableView;

namespace calimbra::followup {

class ClassModel;

// "Suivi des élèves": the class at a glance for a teacher or a parent. The
// table lists every player of the data folder (read once, when the window is
// made); selecting a child draws its history; "Exporter…" writes the class
// as CSV or the selected child as a PDF page. The window only reads the
// player files.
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

    QTableView *table() const { return m_table; }
    QChart *chart() const { return m_chart; }
    QChartView *chartView() const { return m_chartView; }
    QLabel *noRoundText() const { return m_noRound; }
    QLabel *status() const { return m_status; }
    QPushButton *exportButton() const { return m_export; }

    // The row of the class (in roster order) of the child shown, or -1.
    int selectedPlayer() const { return m_selected; }
    void selectPlayer(int row);   // row in roster order

    // Each writes its file safely (whole or not at all); false with the
    // reason in status() when it could not.
    bool exportClassCsv(const QString &path);
    bool exportChildPdf(const QString &path);

    // "Exporter…"
    void exportChosen();

private:
    void showChild(int row);

    QList<PlayerRow> m_rows;
    ClassModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    QTableView *m_table = nullptr;
    QStackedWidget *m_chartArea = nullptr;
    QChartView *m_chartView = nullptr;
    QChart *m_chart = nullptr;
    QLabel *m_noRound = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_export = nullptr;
    int m_selected = -1;
    Chart m_bars;
};

// The chart of one child: a title naming the child, the rounds and the
// grouping; two bar sets stacked (green: 10 points or more, orange: fewer;
// each bar holds its points in one set and 0 in the other), the level as a
// step line on a right-hand axis, the dates along the bottom.
void fillChart(QChart *chart, const QString &name, const History &history, const Chart &bars);

inline const QColor passedColour{0x2e, 0x9e, 0x3e};
inline const QColor notPassedColour{0xff, 0x78, 0x00};

} // namespace calimbra::followup
