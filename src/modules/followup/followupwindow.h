// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/followup/desk.h"
#include "core/followup/history.h"
#include "core/followup/status.h"

#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QList>
#include <QMargins>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QChart;
class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSortFilterProxyModel;
class QSplitter;
class QStackedWidget;
class QTableView;
class QTableWidget;

namespace calimbra::followup {

class ClassModel;

// "Suivi des élèves": the teacher's desk. The table lists every player of
// the data folder (or of an archive) with a status that says who needs the
// teacher now, over the period chosen; selecting a child draws its history
// and its results by activity. From here the teacher sets a child's level,
// renames or archives a child or the whole class (each confirmed, each
// under the player's lock, each logged), prints pages for the parents, and
// exports the class table, every round, or a child's chart. The class is
// read again on "Rafraîchir" and when the window gets the focus back. When
// a teacher code is set, nothing of the class is read or shown before it is
// typed. An export writes nothing but the file chosen.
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
    static inline const QString roundsFilter = QStringLiteral("Toutes les parties de la classe, une ligne par partie (*.csv)");
    static inline const QString pdfFilter = QStringLiteral("Graphique de l'élève (*.pdf)");
    static inline const QString parentFilter = QStringLiteral("Pages pour les parents (*.pdf)");

    // The questions the desk asks: a yes-or-no confirmation, a text (hidden
    // as typed when secret), a level. Tests replace them; by default Qt's
    // own boxes.
    struct Doors
    {
        std::function<bool(QWidget *, const QString &question)> confirm;
        std::function<std::optional<QString>(QWidget *, const QString &title, const QString &label,
                                             const QString &initial, bool secret)>
            askText;
        std::function<std::optional<int>(QWidget *, const QString &title, const QString &label, int initial)> askLevel;
    };
    static void setDoors(Doors doors);

    // The day the periods and statuses are read from (tests set it; null:
    // the computer's date).
    static void setToday(const QDate &day);
    static QDate today();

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
    QPushButton *refreshButton() const { return m_refresh; }
    QComboBox *periodChoice() const { return m_periodChoice; }
    QComboBox *classChoice() const { return m_classChoice; }
    QTableWidget *activityTable() const { return m_activities; }
    QPlainTextEdit *commentEdit() const { return m_comment; }
    QLineEdit *codeEdit() const { return m_codeEdit; }
    QLabel *levelText() const { return m_levelText; }

    // True while a teacher code is asked before the class is shown.
    bool locked() const;
    // Opens the window when `code` is the teacher's; false (and "Code
    // incorrect.") otherwise.
    bool unlock(const QString &code);

    // The row of the class (in roster order) of the child shown, or -1.
    int selectedPlayer() const { return m_selected; }
    void selectPlayer(int row);   // row in roster order
    const QList<PlayerRow> &rows() const { return m_rows; }
    // The status of each row of the class, in roster order.
    const QList<StatusReading> &statuses() const { return m_statuses; }

    // The period of the table, the chart, the pages and the exports.
    const Period &period() const { return m_period; }
    void setPeriod(const Period &period);
    // Shows the class (archive "") or an archive of the data folder.
    void showArchive(const QString &archive);
    // Reads the class again, keeping the child shown.
    void refresh();

    // The desk's actions on the child shown, each asked through the doors,
    // confirmed, then done under the child's lock; the result in status().
    void changeLevel();
    void renameChild();
    void archiveChild();
    void archiveClass();
    void changeRules();
    void setRules(const StatusRules &rules);   // kept in the settings
    void changeCode();

    // Each writes its file whole or not at all, and nothing else in its
    // folder; false with the reason in status() when it could not.
    bool exportClassCsv(const QString &path);
    bool exportRoundsCsv(const QString &path);
    bool exportChildPdf(const QString &path);
    // One page per child (rows in roster order), each numbered.
    bool exportParentPages(const QString &path, const QList<int> &rows);

    // "Exporter…", "Page pour les parents…", "Pages de toute la classe…"
    void exportChosen();
    void printChildPage();
    void printClassPages();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void done(int result) override;

private:
    void build();
    void fitToScreen();
    void showChild(int row);
    void readFolder();
    void computeStatuses();
    void updateActions();
    void saveComment();
    QString commentOf(const QByteArray &fileName) const;
    QByteArray readingFolder() const;
    // Why the child may not be renamed nor archived from here: its file is
    // loaded in the program that opened the window ("" when it is not).
    QString loadedHereRefusal(const PlayerRow &player) const;

    QByteArray m_folder;          // the data folder
    QString m_archive;            // "" for the class, else the archive shown
    Period m_period;
    StatusRules m_rules;
    QList<PlayerRow> m_rows;
    QList<StatusReading> m_statuses;
    QString m_folderProblem;
    bool m_built = false;
    bool m_wasInactive = false;
    QByteArray m_commentOf;       // the child whose comment the box holds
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
    QPushButton *m_refresh = nullptr;
    QPushButton *m_rulesButton = nullptr;
    QPushButton *m_codeButton = nullptr;
    QPushButton *m_levelButton = nullptr;
    QPushButton *m_renameButton = nullptr;
    QPushButton *m_archiveButton = nullptr;
    QPushButton *m_archiveClassButton = nullptr;
    QPushButton *m_parentPage = nullptr;
    QPushButton *m_parentPages = nullptr;
    QComboBox *m_periodChoice = nullptr;
    QComboBox *m_classChoice = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QTableWidget *m_activities = nullptr;
    QPlainTextEdit *m_comment = nullptr;
    QLabel *m_levelText = nullptr;
    QStackedWidget *m_pages = nullptr;   // the code asked, or the desk
    QWidget *m_desk = nullptr;
    QLineEdit *m_codeEdit = nullptr;
    QLabel *m_codeMessage = nullptr;
    int m_selected = -1;
    bool m_shared = false;   // the splitter was shared out at the first show
    Chart m_bars;
    QList<RoundRecord> m_shownRounds;   // the rounds of the child shown, in the period
};

// The rows with each history cut to the period's rounds.
QList<PlayerRow> cutToPeriod(const QList<PlayerRow> &rows, const Period &period);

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
