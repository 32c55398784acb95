// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/followup/followupwindow.h"

#include "core/common/errors.h"
#include "core/language/language.h"
#include "modules/followup/exportfile.h"

#include "core/followup/teachercode.h"
#include "core/game/levels.h"
#include "core/players/playerstore.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QBarSet>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include <unistd.h>

namespace calimbra::followup {

namespace {

// Column order of the class table: the heading titles and the data branches are read by these
// values, so a new column goes here and in the titles at the same position; ColumnCount is the
// number of columns.
enum Column { Name, State, Level, Rounds, LastDate, LastPoints, Best, Passed, ColumnCount };

// The statuses that ask most of the teacher sort first.
int statusRank(Status status)
{
    // An ascending sort on the State column puts rank 0 first, so pupils needing help head the
    // list and progressing ones come last.
    switch (status) {
    case Status::NeedsHelp:
        return 0;
    case Status::Idle:
        return 1;
    case Status::Unreadable:
        return 2;
    case Status::NeverPlayed:
        return 3;
    case Status::Steady:
        return 4;
    case Status::Progressing:
        return 5;
    }
    // A value outside the listed statuses ranks after all of them.
    return 6;
}

// Light backgrounds, each dark text readable on it; the words say the same
// for whoever cannot tell the colours apart.
QColor statusColour(Status status)
{
    // NeverPlayed and Unreadable fall through to the neutral grey below.
    switch (status) {
    case Status::NeedsHelp:
        return QColor(0xf6, 0xc1, 0xbb);
    case Status::Idle:
        return QColor(0xfb, 0xe3, 0xa6);
    case Status::Progressing:
        return QColor(0xc4, 0xe8, 0xc6);
    case Status::Steady:
        return QColor(0xdd, 0xe8, 0xf6);
    case Status::NeverPlayed:
    case Status::Unreadable:
        break;
    }
    return QColor(0xe4, 0xe4, 0xe4);
}

// Sorting goes by this role: numbers as numbers, dates as days, and the
// roster's own order for names; an unknown figure sorts before every other.
constexpr int sortKeyRole = Qt::UserRole;

// The conventions of the language shown, for dates and numbers.
QLocale shownLocale()
{
    // The locale is built from the locale name in the shown language's row, so numbers and dates
    // follow the interface language.
    return QLocale(languageRow(shownLanguage()).locale);
}

// A day as the language shown writes it in short, with a two-digit year for
// the table and a four-digit one elsewhere; French as 17/12/26.
QString shownDate(const QDate &d, bool fullYear)
{
    // The format comes from shownDateFormat; fullYear picks the four-digit form.
    return d.toString(shownDateFormat(fullYear));
}

QString shortDate(const QDate &d)
{
    return shownDate(d, false);
}

QString longDate(const QDate &d)
{
    return shownDate(d, true);
}

// A count as the language shown writes it ("100 000" in French).
QString shownCount(qsizetype n)
{
    // Group separators come from the shown locale, which QString::number would not add.
    return shownLocale().toString(n);
}

// "Ligne de niveau invalide : « x »" inside a sentence.
QString lowerFirst(QString text)
{
    // An empty text is returned as it is; only the first character changes case.
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

QString skippedText(int skipped)
{
    // The count is inserted as is; the same sentence serves the table's tooltip, the pupil's
    // notices and the PDF summary.
    return FollowUpWindow::tr("%1 ligne(s) du fichier ne sont pas des résultats et ne sont pas comptées.").arg(skipped);
}

// One chooser for the whole program, kept in a function-local static; while it is empty the export
// actions fall back to askPath, and setPathChooser replaces it.
FollowUpWindow::PathChooser &pathChooser()
{
    static FollowUpWindow::PathChooser chooser;
    return chooser;
}

// Qt's own save dialog (not the desktop's), so its texts are Qt's French ones.
FollowUpWindow::Choice askPath(QWidget *parent, const QStringList &filters)
{
    // The default suffix follows the first filter at first, then whichever filter is selected:
    // with the PDF filter chosen a name typed as bilan is saved as bilan.pdf, with a CSV filter as
    // bilan.csv.
    QFileDialog dialog(parent, FollowUpWindow::tr("Exporter"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDirectory(QDir::homePath());
    dialog.setDefaultSuffix(filters.value(0).contains(QStringLiteral("*.pdf")) ? QStringLiteral("pdf")
                                                                                : QStringLiteral("csv"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(filter.contains(QStringLiteral("*.pdf")) ? QStringLiteral("pdf")
                                                                         : QStringLiteral("csv"));
    });
    // Cancelling, or accepting with no file, gives an empty Choice, which every caller treats as
    // doing nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

} // namespace

// ---- The class table ----

class ClassModel : public QAbstractTableModel
{
public:
    // Holds one row per pupil, each history already cut to the period, and the status of each
    // pupil in a parallel list; it reads no files, everything arrives through reset.
    explicit ClassModel(QObject *parent) : QAbstractTableModel(parent) {}

    // rows: the class with each history cut to the period; statuses: one per row.
    // rules: the status rules in words, the status column's tooltip.
    void reset(QList<PlayerRow> rows, QList<StatusReading> statuses, QString rules)
    {
        // rows and statuses must have the same length and order, since data reads both by the same
        // row index; the reset notifications make the proxy and the view drop whatever they held.
        beginResetModel();
        m_rows = std::move(rows);
        m_statuses = std::move(statuses);
        m_rules = std::move(rules);
        endResetModel();
    }

    // A flat table: an index with a valid parent has no children.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Vertical headers and other roles go to the base class; the status rules are the tooltip
        // of the State heading only.
        if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return QAbstractTableModel::headerData(section, orientation, role);
        if (role == Qt::ToolTipRole)
            return section == State ? QVariant(m_rules) : QVariant();
        // Marked for translation under the window's context so that FollowUpWindow::tr below finds
        // them; their order must match Column.
        static const char *const titles[] = {
            QT_TRANSLATE_NOOP("calimbra::followup::FollowUpWindow", "Nom"),
            QT_TRANSLATE_NOOP("calimbra::followup::FollowUpWindow", "État"),
            QT_TRANSLATE_NOOP("calimbra::followup::FollowUpWindow", "Niveau"),
            QT_TRANSLATE_NOOP("calimbra::followup::FollowUpWindow", "Parties jouées"),
            QT_TRANSLATE_NOOP("calimbra::followup::FollowUpWindow", "Dernière partie"),
            QT_TRANSLATE_NOOP("calimbra::followup::FollowUpWindow", "Derniers points"),
            QT_TRANSLATE_NOOP("calimbra::followup::FollowUpWindow", "Meilleurs points"),
            QT_TRANSLATE_NOOP("calimbra::followup::FollowUpWindow", "Parties réussies")};
        // A section past the titles gets an empty heading rather than a read beyond the array.
        if (section < 0 || section >= int(std::size(titles)))
            return QString();
        return FollowUpWindow::tr(titles[section]);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        // m_rows and m_statuses are indexed alike; reset keeps them the same length.
        const PlayerRow &row = m_rows[index.row()];
        const History &h = row.history;
        const StatusReading &state = m_statuses[index.row()];
        const int column = index.column();
        // levelMissing: the Level cell of a file whose level could not be read shows the reason
        // instead of a number, in dark red and left-aligned.
        const bool levelMissing = !h.levelKnown && column == Level;
        // The State column answers every role itself: its background colour with forced black text
        // keeps the word readable whatever the palette, and its sort key is the rank as a double
        // so SortProxy compares it as a number.
        if (column == State) {
            switch (role) {
            case Qt::DisplayRole:
                return state.word;
            case sortKeyRole:
                return double(statusRank(state.status));
            case Qt::BackgroundRole:
                return statusColour(state.status);
            case Qt::ForegroundRole:
                return QColor(Qt::black);
            case Qt::ToolTipRole:
                // An empty reason gives no tooltip rather than an empty one.
                return state.reason.isEmpty() ? QVariant() : QVariant(state.reason);
            case Qt::AccessibleTextRole:
                // Assistive tools get the word and its reason together, since the background
                // colour alone tells them nothing.
                return state.reason.isEmpty() ? state.word : FollowUpWindow::tr("%1 : %2").arg(state.word, state.reason);
            case Qt::TextAlignmentRole:
                return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
            default:
                return {};
            }
        }
        // Every other cell of a row shares one tooltip: the file's reason, then the count of
        // skipped lines when the file could be read, one per line.
        if (role == Qt::ToolTipRole) {
            QStringList tips;
            if (!h.reason.isEmpty())
                tips << h.reason;
            if (h.readable && h.skipped > 0)
                tips << skippedText(h.skipped);
            return tips.isEmpty() ? QVariant() : QVariant(tips.join(u'\n'));
        }
        if (role == Qt::TextAlignmentRole)
            return column == Name || levelMissing ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                  : QVariant(Qt::AlignCenter);
        if (role == Qt::ForegroundRole && levelMissing)
            return QColor(0xb0, 0x00, 0x00);
        // Past this point only the display text and the sort key are produced; the two share the
        // branches below.
        if (role != Qt::DisplayRole && role != sortKeyRole)
            return {};
        const bool sorting = role == sortKeyRole;
        // The name sorts by its row index, so an ascending name sort shows the roster in the order
        // the folder reading gave it.
        if (column == Name)
            return sorting ? QVariant(index.row()) : QVariant(row.name);
        // Only the Level cell is affected: the row's other figures still come from its rounds.
        if (levelMissing)
            return sorting ? QVariant(-1.0) : QVariant(h.reason);
        // An unreadable file leaves every figure cell blank; its reason reaches the teacher
        // through the tooltip and the State column.
        if (!h.readable)
            return sorting ? QVariant(-1.0) : QVariant();
        const bool played = !h.rounds.isEmpty();
        switch (column) {
        case Level:
            return h.level;
        case Rounds:
            return int(h.rounds.size());
        case LastDate:
            // A pupil who never played gets 0 as sort key and a dash as text, so such rows sort
            // before any played date, whose Julian day numbers are large.
            if (sorting)
                return played ? double(h.rounds.constLast().date.toJulianDay()) : 0.0;
            return played ? QVariant(longDate(h.rounds.constLast().date)) : QVariant(QStringLiteral("—"));
        case LastPoints:
            // Same as the date: 0 when no round was played; the dash keeps an empty history apart
            // from a last round worth 0 points.
            if (sorting)
                return played ? h.rounds.constLast().points : 0;
            return played ? QVariant(h.rounds.constLast().points) : QVariant(QStringLiteral("—"));
        case Best:
            // Best points and passed rounds come from the history as computeStatuses cut it to the
            // period.
            return h.best();
        case Passed:
            return h.passedCount();
        }
        return {};
    }

private:
    QList<PlayerRow> m_rows;
    QList<StatusReading> m_statuses;
    QString m_rules;
};

namespace {

// Numbers compare as numbers whatever their QVariant type.
class SortProxy : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // QSortFilterProxyModel passes source indexes here, so equal keys fall back to the roster's
    // row order and ties always come out in the same order.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        const double a = left.data(sortKeyRole).toDouble();
        const double b = right.data(sortKeyRole).toDouble();
        if (a != b)
            return a < b;
        return left.row() < right.row();
    }
};

// What a bar holds, for its tooltip.
QString barText(const Chart &bars, const History &history, int i)
{
    // Ungrouped, bar i stands for round i of history, so the history given must hold exactly the
    // rounds the bars were made from; showChild and the PDF exports pass histories cut to those
    // rounds.
    const Bar &bar = bars.bars[i];
    if (!bars.grouped()) {
        const RoundRecord &r = history.rounds[i];
        return FollowUpWindow::tr("%1 : niveau %2, nombres %3 à %4, %5 point(s)")
            .arg(longDate(r.date))
            .arg(r.level)
            .arg(r.nombreMin)
            .arg(r.nombreMax)
            .arg(r.points);
    }
    // A group of a single day is written as one date, a longer one as a span; the mean points keep
    // one decimal in the shown locale.
    const QString period = bar.first == bar.last ? FollowUpWindow::tr("Le %1").arg(longDate(bar.first))
                                                 : FollowUpWindow::tr("Du %1 au %2").arg(longDate(bar.first), longDate(bar.last));
    return FollowUpWindow::tr("%1 : %2 partie(s), %3 réussie(s) ; moyenne %4 points, meilleure partie %5 points ; "
                          "niveau %6 à la fin")
        .arg(period, shownCount(bar.rounds), shownCount(bar.passedRounds),
             shownLocale().toString(bar.points, 'f', 1))
        .arg(bar.best)
        .arg(bar.level);
}

// A chart drawn close to its view's edges, square, without animation.
QChart *newChart()
{
    // No animation, so a chart rebuilt for each pupil or rendered into a PDF is drawn at once in
    // its final state.
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

// Null when the chart has no date axis, which is the case after a fillChart with no bars, since
// the axes are added only with bars; fitAxes then does nothing.
QCategoryAxis *dateAxis(QChart *chart)
{
    for (QAbstractAxis *axis : chart->axes(Qt::Horizontal)) {
        if (auto *dates = qobject_cast<QCategoryAxis *>(axis))
            return dates;
    }
    return nullptr;
}

} // namespace

// ---- The chart ----

void fillChart(QChart *chart, const QString &name, const History &history, const Chart &bars)
{
    // removeAllSeries deletes the series, while removeAxis only hands the axis back, so each axis
    // is deleted here; the chart is then empty for the new pupil.
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }

    const qsizetype rounds = history.rounds.size();
    // Zero or one round takes the singular; the count is written in the shown locale.
    QString title = (rounds > 1 ? FollowUpWindow::tr("%1 — %2 parties")
                                 : FollowUpWindow::tr("%1 — %2 partie"))
                        .arg(name, shownCount(rounds));
    if (bars.grouped())
        title += QStringLiteral(" (") + groupingText(bars) + u')';
    chart->setTitle(title);
    // With no bars only the title is set: no series or axes are added, and fitAxes finds no date
    // axis.
    if (bars.bars.isEmpty())
        return;

    auto *passed = new QBarSet(passedLegend(bars));
    auto *notPassed = new QBarSet(notPassedLegend(bars));
    passed->setColor(passedColour);
    passed->setBorderColor(passedColour.darker(130));
    notPassed->setColor(notPassedColour);
    notPassed->setBorderColor(notPassedColour.darker(130));
    QList<qreal> passedValues, notPassedValues;
    passedValues.reserve(bars.bars.size());
    notPassedValues.reserve(bars.bars.size());
    // Grouped, each bar stacks its passed rounds on the others, so its full height is its round
    // count: 5 rounds with 3 passed stack 3 and 2. Ungrouped, a bar is one round and all its
    // points go in one set, the colour telling the result: 12 points on a passed round stack 12
    // and 0.
    for (const Bar &bar : bars.bars) {
        if (bars.grouped()) {
            passedValues.append(bar.passedRounds);
            notPassedValues.append(bar.rounds - bar.passedRounds);
        } else {
            const bool won = bar.passedRounds > 0;
            passedValues.append(won ? bar.points : 0.0);
            notPassedValues.append(won ? 0.0 : bar.points);
        }
    }
    passed->append(passedValues);
    notPassed->append(notPassedValues);

    auto *levels = new QLineSeries;
    levels->setName(FollowUpWindow::tr("niveau joué"));
    levels->setPen(QPen(QColor(0x30, 0x40, 0xa0), 2.5));
    levels->replace(bars.levelLine);

    auto *series = new QStackedBarSeries;
    series->append(passed);
    series->append(notPassed);
    // Past 60 bars each bar fills its whole slot, so neighbouring bars touch.
    series->setBarWidth(bars.bars.size() > 60 ? 1.0 : 0.7);
    chart->addSeries(series);
    chart->addSeries(levels);
    // The lambda keeps its own copies of bars and history, so the tooltips do not depend on the
    // caller's objects; an index outside the bars hides the tooltip.
    QObject::connect(series, &QStackedBarSeries::hovered, chart, [bars, history](bool on, int index) {
        if (on && index >= 0 && index < bars.bars.size())
            QToolTip::showText(QCursor::pos(), barText(bars, history, index));
        else
            QToolTip::hideText();
    });

    // Bar i sits at value i; the range from -0.5 to n - 0.5 gives the first and last bars half a
    // slot of room, and labels are placed on values, not between them.
    auto *dates = new QCategoryAxis;
    dates->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dates->setRange(-0.5, double(bars.bars.size()) - 0.5);
    dates->setTitleText(bars.grouped() ? FollowUpWindow::tr("Date du début de la période")
                                       : FollowUpWindow::tr("Date de la partie"));
    chart->addAxis(dates, Qt::AlignBottom);
    series->attachAxis(dates);
    levels->attachAxis(dates);

    // The left axis counts rounds or points, the right one levels in the line's colour; their
    // ranges and steps are set by fitAxes at the end.
    auto *counts = new QValueAxis;
    counts->setLabelFormat(QStringLiteral("%d"));
    counts->setTitleText(barAxisTitle(bars));
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);

    auto *levelAxis = new QValueAxis;
    levelAxis->setLabelFormat(QStringLiteral("%d"));
    levelAxis->setTitleText(FollowUpWindow::tr("Niveau"));
    // No axis line: its ticks, right beside the labels, read as minus signs.
    levelAxis->setLineVisible(false);
    levelAxis->setLabelsColor(levels->pen().color());
    chart->addAxis(levelAxis, Qt::AlignRight);
    levels->attachAxis(levelAxis);

    chart->legend()->setAlignment(Qt::AlignBottom);
    // The axes are fitted here with whatever plot area the chart already has; before its first
    // layout fitAxes uses its default counts.
    fitAxes(chart, bars);
}

namespace {

// The axis from floor to at least top in steps of 1, 2 or 5 times a power
// of ten (at least minStep), with at most maxSteps steps: whole numbers
// only, and never more labels than the axis's length holds.
void setSteps(QValueAxis *axis, int floor, double top, int minStep, int maxSteps)
{
    // For example floor 0, top 23, minStep 5, maxSteps 10: steps 1 and 2 are under minStep, 5
    // gives 4.6 steps, so the axis runs 0 to 25 with 6 ticks. The span is at least 1, and if no
    // step up to 5 × 10^7 fits, the span rounded up is one step.
    const double span = std::max(1.0, top - floor);
    const int step = [&] {
        for (int scale = 1; scale < 1000000000 / 10; scale *= 10) {
            for (int base : {1, 2, 5}) {
                if (base * scale >= minStep && span / (base * scale) <= maxSteps)
                    return base * scale;
            }
        }
        return int(std::ceil(span));
    }();
    const int steps = int(std::ceil(span / step));
    // The axis is set only when its range or tick count differ, so a call that computes the same
    // axis leaves the chart untouched.
    if (axis->min() != floor || axis->max() != floor + steps * step || axis->tickCount() != steps + 1) {
        axis->setRange(floor, floor + steps * step);
        axis->setTickCount(steps + 1);
    }
}

} // namespace

// Called at the end of fillChart, by renderChart, and for the window's chart on each
// plotAreaChanged, so labels and steps follow the plot's real size; a chart without a date axis or
// bars is left as it is.
void fitAxes(QChart *chart, const Chart &bars)
{
    QCategoryAxis *dates = dateAxis(chart);
    if (!dates || bars.bars.isEmpty())
        return;
    const QRectF plot = chart->plotArea();
    const QFontMetricsF metrics(dates->labelsFont());

    // Up the sides: a label per 1.8 lines of text at most (ten before the
    // first layout, when the plot's height is not known yet).
    const int maxSteps = plot.height() > 0 ? std::clamp(int(plot.height() / (1.8 * metrics.height())), 1, 10) : 10;
    // most is the tallest bar: rounds per bar when grouped, points otherwise.
    double most = 0;
    for (const Bar &bar : bars.bars)
        most = std::max(most, bars.grouped() ? double(bar.rounds) : bar.points);
    // Both start at 1, so the level axis always includes level 1 and its floor is 0 unless a lower
    // level appears: levels 3 to 7 give an axis from 0 reaching at least 8.
    int highest = 1, lowest = 1;
    for (const QPointF &p : bars.levelLine) {
        highest = std::max(highest, int(p.y()));
        lowest = std::min(lowest, int(p.y()));
    }
    for (QAbstractAxis *axis : chart->axes(Qt::Vertical)) {
        auto *values = qobject_cast<QValueAxis *>(axis);
        if (!values)
            continue;
        // The left axis is told apart by its alignment. Points show at least 0 to 10 in steps of 5
        // or more; grouped rounds at least 0 to 1 in whole steps.
        if (values->alignment() == Qt::AlignLeft)   // points (at least 10 shown) or rounds
            setSteps(values, 0, bars.grouped() ? std::max(1.0, most) : std::max(10.0, most), bars.grouped() ? 1 : 5, maxSteps);
        else   // levels, one above the highest
            setSteps(values, std::min(0, lowest - 1), highest + 1, 1, maxSteps);
    }

    // Along the bottom: each label is given the room between it and the
    // next one, its width and a gap, counted in bars. Before the first
    // layout, a dozen labels.
    const double barWidth = plot.width() > 0 ? plot.width() / bars.bars.size() : 0;
    // The width of a short date, measured on a sample of the same shape, plus 16 pixels of gap:
    // the room each label needs.
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("00/00/00")) + 16;
    // spacing is that room counted in bars, rounded up: 300 pixels over 50 bars make 6 per bar,
    // and a 60-pixel label keeps labels 10 bars apart. Before any layout, 50 bars give a label
    // every 5 bars.
    const double spacing = barWidth > 0 ? std::ceil(labelWidth / barWidth) : double((bars.bars.size() + 11) / 12);
    QStringList labels;
    QList<double> places;
    // Starting one spacing before 0 lets bar 0 take the first label.
    double last = -spacing;
    for (qsizetype i = 0; i < bars.bars.size(); ++i) {
        const QString label = shortDate(bars.bars[i].first);
        // A new day only (rounds of one day share a label), with room left
        // before the next label and before the plot's right end.
        if (i - last < spacing || labels.contains(label))
            continue;
        // Stops once a label centred on bar i would reach past the plot's right end; bar 0 always
        // keeps its label.
        if (barWidth > 0 && i > 0 && (double(bars.bars.size()) - 0.5 - i) * barWidth < labelWidth / 2)
            break;
        labels.append(label);
        places.append(double(i));
        last = double(i);
    }
    // Unchanged labels leave the axis alone; otherwise every old category is removed by its label
    // before the new ones go in, each label once.
    if (dates->categoriesLabels() == labels)
        return;
    for (const QString &label : dates->categoriesLabels())
        dates->remove(label);
    for (qsizetype i = 0; i < labels.size(); ++i)
        dates->append(labels[i], places[i]);
}

// ---- The window ----

namespace {

// Replacements for the question, text and level dialogs, one set for the whole program in a
// function-local static; each one that is set is used instead of its Qt dialog.
FollowUpWindow::Doors &doors()
{
    static FollowUpWindow::Doors d;
    return d;
}

// A null date means no override: today() then reads the system date.
QDate &todayOverride()
{
    static QDate day;
    return day;
}

// Annuler is the default button, so Enter alone never confirms; closing the box counts as no,
// since only a click on Oui returns true.
bool confirm(QWidget *parent, const QString &question)
{
    if (doors().confirm)
        return doors().confirm(parent, question);
    QMessageBox box(QMessageBox::Question, FollowUpWindow::tr("Suivi des élèves"), question, QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(FollowUpWindow::tr("Oui"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(FollowUpWindow::tr("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

// nullopt means cancelled, while an accepted empty field gives an empty string: changeCode relies
// on the difference to remove the code.
std::optional<QString> askText(QWidget *parent, const QString &title, const QString &label, const QString &initial,
                               bool secret = false)
{
    if (doors().askText)
        return doors().askText(parent, title, label, initial, secret);
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, label, secret ? QLineEdit::Password : QLineEdit::Normal,
                                               initial, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

// The spin box keeps the answer within 1..levelCount.
std::optional<int> askLevel(QWidget *parent, const QString &title, const QString &label, int initial)
{
    if (doors().askLevel)
        return doors().askLevel(parent, title, label, initial);
    bool ok = false;
    const int level = QInputDialog::getInt(parent, title, label, initial, 1, levelCount, 1, &ok);
    return ok ? std::optional<int>(level) : std::nullopt;
}

// A heading too long for its column goes on onto a second line rather than
// being cut (a small screen, a language of longer words): the heading row
// is two lines high.
void wrapHeadings(QHeaderView *header)
{
    // The minimum height is two lines of the header's font plus its margins, so every heading has
    // room for a second line.
    header->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    header->setTextElideMode(Qt::ElideNone);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    header->setMinimumHeight(2 * header->fontMetrics().lineSpacing() + 2 * margin + 2);
}

// The teacher's comments live beside the players' files, in the save
// folder: one small file per child, never read by the game.
QByteArray commentFolder(const QByteArray &folder)
{
    // A folder with or without a trailing slash gives the same path, ending in a slash so a file
    // name can be appended directly.
    return (folder.endsWith('/') ? folder : folder + '/') + saveFolderName + "/commentaires/";
}

QString activityCellText(const ActivityResult &a)
{
    // Mean points with one decimal in the shown locale, shared by the side table and the parents'
    // PDF.
    return shownLocale().toString(a.meanPoints, 'f', 1);
}

} // namespace

// Kept in function-local statics: each setting applies to every window until replaced.
void FollowUpWindow::setPathChooser(PathChooser chooser)
{
    pathChooser() = std::move(chooser);
}

void FollowUpWindow::setDoors(Doors d)
{
    doors() = std::move(d);
}

// A null day removes the override.
void FollowUpWindow::setToday(const QDate &day)
{
    todayOverride() = day;
}

QDate FollowUpWindow::today()
{
    return todayOverride().isNull() ? QDate::currentDate() : todayOverride();
}

// The code page is always the first page. With no code stored, the desk is built at once and
// shown; otherwise the code page stays until unlock accepts a code. The window is sized last, so a
// desk already built counts in its minimum size.
FollowUpWindow::FollowUpWindow(const QByteArray &nativeFolder, QWidget *parent)
    : QDialog(parent), m_folder(nativeFolder)
{
    setObjectName(QStringLiteral("FollowUpWindow"));
    setWindowTitle(tr("Suivi des élèves"));
    // A normal window of its own: title bar, minimise, maximise, resizable.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    // Window-modal: the window it is opened over takes no input while this one is open.
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(true);
    {
        // The status rules are read once here; setRules keeps m_rules and the settings in step
        // afterwards.
        const QSettings settings;
        m_rules = readRules(settings);
    }

    // The code's page: asked first when a code is set.
    auto *codePage = new QWidget;
    auto *codeLayout = new QVBoxLayout(codePage);
    auto *codeTitle = new QLabel(tr("Le suivi des élèves est protégé par le code de l'enseignant."));
    codeTitle->setAlignment(Qt::AlignCenter);
    m_codeEdit = new QLineEdit;
    m_codeEdit->setObjectName(QStringLiteral("codeEdit"));
    m_codeEdit->setEchoMode(QLineEdit::Password);
    m_codeEdit->setAccessibleName(tr("Code de l'enseignant"));
    m_codeEdit->setMaximumWidth(260);
    auto *codeOpen = new QPushButton(tr("Ouvrir"));
    codeOpen->setObjectName(QStringLiteral("codeOpen"));
    m_codeMessage = new QLabel;
    m_codeMessage->setObjectName(QStringLiteral("codeMessage"));
    m_codeMessage->setAlignment(Qt::AlignCenter);
    m_codeMessage->setStyleSheet(QStringLiteral("color: #b00000;"));
    auto *codeRow = new QHBoxLayout;
    codeRow->addStretch(1);
    codeRow->addWidget(new QLabel(tr("Code :")));
    codeRow->addWidget(m_codeEdit);
    codeRow->addWidget(codeOpen);
    codeRow->addStretch(1);
    codeLayout->addStretch(1);
    codeLayout->addWidget(codeTitle);
    codeLayout->addLayout(codeRow);
    codeLayout->addWidget(m_codeMessage);
    codeLayout->addStretch(2);
    // The field is emptied after every attempt, right or wrong, so a code never stays typed in the
    // window.
    const auto tryCode = [this] {
        unlock(m_codeEdit->text());
        m_codeEdit->clear();
    };
    connect(codeOpen, &QPushButton::clicked, this, tryCode);
    connect(m_codeEdit, &QLineEdit::returnPressed, this, tryCode);

    m_pages = new QStackedWidget;
    m_pages->addWidget(codePage);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_pages);

    const QSettings settings;
    if (storedCode(settings).isEmpty())
        build();
    fitToScreen();
}

FollowUpWindow::~FollowUpWindow() = default;

// Locked means not built: build is the only way past the code page.
bool FollowUpWindow::locked() const
{
    return !m_built;
}

// A window already built answers true without checking. With no code stored any text opens it; a
// wrong code writes the message and leaves the code page shown.
bool FollowUpWindow::unlock(const QString &code)
{
    if (m_built)
        return true;
    const QSettings settings;
    const QString stored = storedCode(settings);
    if (!stored.isEmpty() && !codeMatches(stored, code)) {
        m_codeMessage->setText(tr("Code incorrect."));
        return false;
    }
    build();
    return true;
}

void FollowUpWindow::build()
{
    m_built = true;
    m_desk = new QWidget;

    // The period and the class shown, above the table.
    m_periodChoice = new QComboBox;
    m_periodChoice->setObjectName(QStringLiteral("periodChoice"));
    m_periodChoice->setAccessibleName(tr("Période"));
    m_periodChoice->addItem(tr("Toutes les parties"), int(Period::All));
    m_periodChoice->addItem(tr("Cette semaine"), int(Period::Week));
    m_periodChoice->addItem(tr("Ce mois-ci"), int(Period::Month));
    m_periodChoice->addItem(tr("Cette année scolaire"), int(Period::SchoolYear));
    m_periodChoice->addItem(tr("Du … au …"), int(Period::Range));
    // The custom range starts as the seven days before today up to today, and its two fields stay
    // disabled until « Du … au … » is chosen.
    m_from = new QDateEdit(today().addDays(-7));
    m_to = new QDateEdit(today());
    for (QDateEdit *edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(shownDateFormat(true));
        edit->setEnabled(false);
    }
    m_from->setAccessibleName(tr("Premier jour de la période"));
    m_to->setAccessibleName(tr("Dernier jour de la période"));
    // Each change of the choice or of either date recomputes; both dates are passed to periodOf
    // whatever the kind.
    const auto periodChosen = [this] {
        const auto kind = Period::Kind(m_periodChoice->currentData().toInt());
        m_from->setEnabled(kind == Period::Range);
        m_to->setEnabled(kind == Period::Range);
        setPeriod(periodOf(kind, today(), m_from->date(), m_to->date()));
    };
    // Connected after the items are added, so filling the list triggers no recomputation before
    // the model exists.
    connect(m_periodChoice, &QComboBox::currentIndexChanged, this, periodChosen);
    connect(m_from, &QDateEdit::dateChanged, this, periodChosen);
    connect(m_to, &QDateEdit::dateChanged, this, periodChosen);

    m_classChoice = new QComboBox;
    m_classChoice->setObjectName(QStringLiteral("classChoice"));
    m_classChoice->setAccessibleName(tr("Classe ou archive montrée"));
    m_classChoice->addItem(tr("Classe actuelle"), QString());
    // The archives present now; refresh adds any made later.
    for (const QString &archive : archiveNames(m_folder))
        m_classChoice->addItem(tr("Archive %1").arg(archive), archive);
    // activated comes only from the teacher's choice, not from setCurrentIndex, so showArchive
    // setting the box does not call itself again.
    connect(m_classChoice, &QComboBox::activated, this,
            [this](int index) { showArchive(m_classChoice->itemData(index).toString()); });

    m_refresh = new QPushButton(tr("Rafraîchir"));
    m_refresh->setObjectName(QStringLiteral("refreshButton"));
    m_refresh->setToolTip(tr("Relire les fiches : les parties enregistrées sur les autres ordinateurs "
                                         "apparaissent."));
    connect(m_refresh, &QPushButton::clicked, this, &FollowUpWindow::refresh);
    m_rulesButton = new QPushButton(tr("Règles…"));
    m_rulesButton->setObjectName(QStringLiteral("rulesButton"));
    connect(m_rulesButton, &QPushButton::clicked, this, &FollowUpWindow::changeRules);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Période :")));
    top->addWidget(m_periodChoice);
    top->addWidget(m_from);
    top->addWidget(new QLabel(tr("au")));
    top->addWidget(m_to);
    top->addSpacing(16);
    top->addWidget(new QLabel(tr("Classe :")));
    top->addWidget(m_classChoice);
    top->addStretch(1);
    top->addWidget(m_rulesButton);
    top->addWidget(m_refresh);

    // The view sees the proxy, never the model: rows on screen are proxy rows, mapped back to
    // source rows wherever m_rows is read.
    m_model = new ClassModel(this);
    m_proxy = new SortProxy(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortRole(sortKeyRole);

    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("classTable"));
    m_table->setModel(m_proxy);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    // Rows as tall as a line of text and a little air: more pupils in view.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setMinimumSectionSize(1);
    // Fixed rows of one text line plus 8 pixels; showEvent uses this height to size the table's
    // share.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    // The figures share the width; a reason too long for its cell is elided
    // there and shown whole as the cell's tooltip.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Name and State fit their contents, the figures stretch over what is left.
    m_table->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(State, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setMinimumSectionSize(60);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    wrapHeadings(m_table->horizontalHeader());
    m_table->setSortingEnabled(true);
    // An ascending sort by name is the roster's order, since the name's sort key is its row.
    m_table->sortByColumn(Name, Qt::AscendingOrder);
    m_table->setMinimumHeight(120);
    m_table->setAccessibleName(tr("Tableau de la classe"));
    // A new order is read from its first row.
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, m_table, &QTableView::scrollToTop);

    m_chart = newChart();
    m_chartView = new QChartView(m_chart);
    m_chartView->setObjectName(QStringLiteral("childChart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(220);
    m_chartView->setAccessibleName(tr("Graphique des progrès de l'élève"));
    // Each new plot area refits the axes and date labels to m_bars, the bars of the pupil shown.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { fitAxes(m_chart, m_bars); });
    m_notice = new QLabel;
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_notice->hide();
    m_chartPage = new QWidget;
    auto *chartPageLayout = new QVBoxLayout(m_chartPage);
    chartPageLayout->setContentsMargins(0, 0, 0, 0);
    chartPageLayout->addWidget(m_notice);
    chartPageLayout->addWidget(m_chartView, 1);
    m_noRound = new QLabel;
    m_noRound->setObjectName(QStringLiteral("noRound"));
    m_noRound->setAlignment(Qt::AlignCenter);
    m_noRound->setWordWrap(true);
    m_noRound->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Either the message page or the chart page is shown; showChild picks one each time.
    m_chartArea = new QStackedWidget;
    m_chartArea->addWidget(m_noRound);
    m_chartArea->addWidget(m_chartPage);

    // Beside the chart: what the child can do, the results by activity, the
    // teacher's comment for the parents, and the actions on the child.
    m_levelText = new QLabel;
    m_levelText->setObjectName(QStringLiteral("levelText"));
    m_levelText->setWordWrap(true);
    // One row per activity and abacus kind, the kind under the activity's
    // name: narrow enough to leave the chart its width.
    m_activities = new QTableWidget(0, 4);
    m_activities->setObjectName(QStringLiteral("activityTable"));
    m_activities->setAccessibleName(tr("Résultats par activité"));
    m_activities->setHorizontalHeaderLabels({tr("Activité, boulier"), tr("Parties"),
                                             tr("Réussies"), tr("Points")});
    m_activities->horizontalHeaderItem(3)->setToolTip(tr("Points en moyenne par partie"));
    m_activities->verticalHeader()->hide();
    m_activities->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_activities->setSelectionMode(QAbstractItemView::NoSelection);
    // The words take what is left once the figures have their room: no
    // column is ever cut or scrolled out of sight.
    m_activities->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_activities->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_activities->horizontalHeader()->setMinimumSectionSize(20);
    m_activities->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_activities->setWordWrap(true);
    // Two lines at least; more when a language's words need them.
    m_activities->verticalHeader()->setMinimumSectionSize(2 * m_activities->fontMetrics().height() + 6);
    m_activities->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    wrapHeadings(m_activities->horizontalHeader());
    m_comment = new QPlainTextEdit;
    m_comment->setObjectName(QStringLiteral("commentEdit"));
    m_comment->setAccessibleName(tr("Commentaire de l'enseignant pour les parents"));
    m_comment->setPlaceholderText(tr("Commentaire pour les parents, imprimé sur leur page"));
    // A push button of the window, found by tests and tools by its name.
    const auto button = [this](const QString &text, const char *name, void (FollowUpWindow::*clicked)()) {
        auto *b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, clicked);
        return b;
    };
    m_levelButton = button(tr("Changer le niveau…"), "levelButton", &FollowUpWindow::changeLevel);
    m_renameButton = button(tr("Renommer…"), "renameButton", &FollowUpWindow::renameChild);
    m_archiveButton = button(tr("Archiver…"), "archiveButton", &FollowUpWindow::archiveChild);
    m_parentPage = button(tr("Page pour les parents…"), "parentPageButton", &FollowUpWindow::printChildPage);
    auto *childButtons = new QGridLayout;
    childButtons->addWidget(m_levelButton, 0, 0);
    childButtons->addWidget(m_renameButton, 0, 1);
    childButtons->addWidget(m_archiveButton, 1, 0);
    childButtons->addWidget(m_parentPage, 1, 1);
    auto *side = new QWidget;
    side->setObjectName(QStringLiteral("childPanel"));
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(6, 0, 0, 0);
    auto *activitiesTitle = new QLabel(tr("<b>Par activité</b>"));
    auto *commentTitle = new QLabel(tr("<b>Commentaire pour les parents</b>"));
    sideLayout->addWidget(m_levelText);
    sideLayout->addWidget(activitiesTitle);
    sideLayout->addWidget(m_activities, 2);
    sideLayout->addWidget(commentTitle);
    sideLayout->addWidget(m_comment, 1);
    sideLayout->addLayout(childButtons);
    side->setMinimumWidth(270);
    side->setMaximumWidth(340);

    auto *lower = new QSplitter(Qt::Horizontal);
    lower->addWidget(m_chartArea);
    lower->addWidget(side);
    lower->setStretchFactor(0, 1);
    lower->setChildrenCollapsible(false);

    m_splitter = new QSplitter(Qt::Vertical);
    m_splitter->addWidget(m_table);
    m_splitter->addWidget(lower);
    m_splitter->setChildrenCollapsible(false);

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_parentPages = button(tr("Pages des parents…"), "parentPagesButton", &FollowUpWindow::printClassPages);
    m_parentPages->setToolTip(tr("Toute la classe en un seul PDF, une page par élève"));
    m_archiveClassButton = button(tr("Archiver la classe…"), "archiveClassButton", &FollowUpWindow::archiveClass);
    m_codeButton = button(tr("Code enseignant…"), "codeButton", &FollowUpWindow::changeCode);
    m_export = button(tr("Exporter…"), "exportButton", &FollowUpWindow::exportChosen);
    m_close = new QPushButton(tr("Fermer"));
    m_close->setObjectName(QStringLiteral("closeButton"));
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_codeButton);
    buttons->addWidget(m_archiveClassButton);
    buttons->addWidget(m_parentPages);
    buttons->addWidget(m_export);
    buttons->addWidget(m_close);

    auto *deskLayout = new QVBoxLayout(m_desk);
    deskLayout->setContentsMargins(0, 0, 0, 0);
    deskLayout->addLayout(top);
    deskLayout->addWidget(m_splitter, 1);
    deskLayout->addLayout(buttons);
    m_pages->addWidget(m_desk);
    m_pages->setCurrentWidget(m_desk);

    // currentRowChanged gives proxy rows; the source row is what indexes m_rows, so a sort never
    // changes which pupil is shown.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                showChild(current.isValid() ? m_proxy->mapToSource(current).row() : -1);
            });
    // Rows are read, statuses and the model filled, then the panel starts with no pupil chosen.
    readFolder();
    computeStatuses();
    showChild(-1);
    // Built after the window was shown (a code typed in): its first showEvent has passed, so the
    // splitter's share is set now by calling it without an event.
    if (isVisible()) {
        m_shared = false;
        showEvent(nullptr);
    }
}

QByteArray FollowUpWindow::readingFolder() const
{
    // The current class folder, or the archive chosen inside it.
    return m_archive.isEmpty() ? m_folder : archiveFolder(m_folder, m_archive);
}

void FollowUpWindow::readFolder()
{
    // A folder problem is kept apart from the rows, so computeStatuses can show it instead of the
    // usual empty-class text.
    ClassReading reading = readClass(readingFolder());
    m_rows = std::move(reading.rows);
    m_folderProblem = std::move(reading.problem);
}

void FollowUpWindow::computeStatuses()
{
    // Statuses are judged on each whole history, as of the day statusDay gives for the period;
    // only the figures in the table are cut to the period.
    const QDate asOf = statusDay(m_period, today());
    QList<PlayerRow> shown;
    shown.reserve(m_rows.size());
    m_statuses.clear();
    m_statuses.reserve(m_rows.size());
    for (const PlayerRow &row : std::as_const(m_rows)) {
        m_statuses.append(statusOf(row.history, m_rules, asOf));
        // The copy keeps the file's reading results and level, with only its rounds limited to the
        // period.
        PlayerRow cut{row.name, row.fileName, History()};
        cut.history.readable = row.history.readable;
        cut.history.levelKnown = row.history.levelKnown;
        cut.history.reason = row.history.reason;
        cut.history.level = row.history.level;
        cut.history.skipped = row.history.skipped;
        cut.history.rounds = roundsIn(row.history.rounds, m_period);
        shown.append(std::move(cut));
    }
    m_model->reset(std::move(shown), m_statuses,
                   tr("État au %1, d'après les règles (bouton « Règles… ») :\n").arg(longDate(asOf))
                       + rulesText(m_rules).join(u'\n'));
    // A folder problem wins over the empty-class text; with pupils and no problem the text is left
    // for showChild to set.
    if (!m_folderProblem.isEmpty())
        m_noRound->setText(m_folderProblem);
    else if (m_rows.isEmpty())
        m_noRound->setText(m_archive.isEmpty()
                               ? tr("Aucun élève n'est inscrit pour l'instant dans le dossier « %1 ».")
                                     .arg(QFile::decodeName(m_folder))
                               : tr("L'archive « %1 » est vide.").arg(m_archive));
    updateActions();
}

void FollowUpWindow::updateActions()
{
    // Renaming, archiving and level changes need the current class, not an archive; the exports
    // and parent pages also work on an archive. m_selected must be a valid row of m_rows or -1
    // here.
    const bool child = m_selected >= 0;
    const bool current = m_archive.isEmpty();
    m_export->setEnabled(!m_rows.isEmpty());
    m_parentPages->setEnabled(!m_rows.isEmpty());
    m_archiveClassButton->setEnabled(current && !m_rows.isEmpty());
    m_levelButton->setEnabled(current && child);
    m_renameButton->setEnabled(current && child);
    m_archiveButton->setEnabled(current && child);
    m_parentPage->setEnabled(child && m_rows[m_selected].history.readable);
    m_comment->setEnabled(child);
}

void FollowUpWindow::fitToScreen()
{
    // With a parent, its window decides the screen and the centre; otherwise the window's own
    // screen and the free area's centre.
    QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen *screen = over ? over->screen() : this->screen();
    if (!screen)
        return;
    // The frame, title bar included, stays on the screen's free area (what
    // panels leave): on a netbook's 1024 × 600 the window is made smaller
    // rather than its buttons pushed off the screen.
    const QRect free = screen->availableGeometry();
    const QSize room = free.size().shrunkBy(frameAllowance);
    // The preferred size within the free room, but never below the minimum size hint unless the
    // room itself is smaller.
    const QSize size = preferredSize.boundedTo(room).expandedTo(minimumSizeHint().boundedTo(room));
    resize(size);
    QRect frame(QPoint(), size.grownBy(frameAllowance));
    frame.moveCenter(over ? over->frameGeometry().center() : free.center());
    // Clamped into the free area: a frame 800 wide centred at x = 900 on a free area from 0 to
    // 1023 would start at 500, and is moved to 224 so its right edge stays on the screen.
    frame.moveLeft(std::max(free.left(), std::min(frame.left(), free.right() + 1 - frame.width())));
    frame.moveTop(std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - frame.height())));
    // move() places a window's frame, not its inside.
    move(frame.topLeft());
}

void FollowUpWindow::showEvent(QShowEvent *event)
{
    if (event)
        QDialog::showEvent(event);
    // The share is set once per window, and only once the desk exists.
    if (m_shared || !m_built)
        return;
    m_shared = true;
    // The table takes the rows it needs, up to 40 % of the height; the chart
    // keeps the rest.
    const int total = m_splitter->height() - m_splitter->handleWidth();
    // needed: header, frame and every row at its fixed height. With a splitter of 600 the cap is
    // 240; 10 rows of 24 and 32 pixels of header and frame need 272, so the table gets 240 and the
    // chart 360.
    const int needed = m_table->horizontalHeader()->sizeHint().height() + 2 * m_table->frameWidth()
                       + int(m_rows.size()) * m_table->verticalHeader()->defaultSectionSize();
    const int table = std::max(m_table->minimumHeight(), std::min(needed, total * 2 / 5));
    m_splitter->setSizes({table, std::max(0, total - table)});
}

void FollowUpWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Only activation changes of a built window matter.
    if (event->type() != QEvent::ActivationChange || !m_built)
        return;
    // Back from another program (another computer's rounds may have come
    // in meanwhile): read the class again. A box of this window's own
    // (a question, the save dialog) is no reason to.
    if (!isActiveWindow()) {
        // The window counts as left when no window of the program is active, or the active one is
        // neither this window, a widget inside it nor a window whose parent is this one.
        const QWidget *active = QApplication::activeWindow();
        m_wasInactive = !active || (active != this && !isAncestorOf(active) && active->parentWidget() != this);
    } else if (m_wasInactive) {
        m_wasInactive = false;
        refresh();
    }
}

void FollowUpWindow::done(int result)
{
    // However the window closes, accepted or rejected, the comment being edited is saved first.
    if (m_built)
        saveComment();
    QDialog::done(result);
}

void FollowUpWindow::selectPlayer(int row)
{
    // The source row is mapped to its place under the current sort; selecting it emits
    // currentRowChanged, which shows the pupil.
    const QModelIndex index = m_proxy->mapFromSource(m_model->index(row, Name));
    m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                          | QItemSelectionModel::Rows);
}

void FollowUpWindow::setPeriod(const Period &period)
{
    if (!m_built)
        return;
    // computeStatuses resets the model and loses the selection, so the pupil is selected again and
    // shown for the new period.
    m_period = period;
    const int row = m_selected;
    computeStatuses();
    if (row >= 0)
        selectPlayer(row);
    showChild(row);
}

void FollowUpWindow::showArchive(const QString &archive)
{
    if (!m_built)
        return;
    // The edited comment belongs to the class being left, so it is saved before m_archive changes.
    saveComment();
    m_archive = archive;
    // Keeps the list in step when the archive is chosen from code rather than from the list.
    const int index = m_classChoice->findData(archive);
    if (index >= 0)
        m_classChoice->setCurrentIndex(index);
    // Cleared before reading: the new rows may be fewer, and updateActions reads m_rows at
    // m_selected.
    m_selected = -1;
    readFolder();
    computeStatuses();
    showChild(-1);
}

void FollowUpWindow::refresh()
{
    if (!m_built)
        return;
    saveComment();
    // The pupil is remembered by file name, since the re-read rows may be in another order or lack
    // this one.
    const QByteArray shown = m_selected >= 0 ? m_rows[m_selected].fileName : QByteArray();
    // New archives made elsewhere join the list.
    for (const QString &archive : archiveNames(m_folder))
        if (m_classChoice->findData(archive) < 0)
            m_classChoice->addItem(tr("Archive %1").arg(archive), archive);
    readFolder();
    // Cleared before computeStatuses, whose updateActions would otherwise index the new, possibly
    // shorter, m_rows with the old row.
    m_selected = -1;
    computeStatuses();
    int row = -1;
    for (qsizetype i = 0; i < m_rows.size() && !shown.isEmpty(); ++i)
        if (m_rows[i].fileName == shown)
            row = int(i);
    if (row >= 0)
        selectPlayer(row);
    showChild(row);
}

QString FollowUpWindow::commentOf(const QByteArray &fileName) const
{
    // Archives have no comments; no file name or no comment file gives an empty text, and at most
    // 64 KiB is read.
    if (!m_archive.isEmpty() || fileName.isEmpty())
        return QString();
    QFile file(QFile::decodeName(commentFolder(m_folder) + fileName));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(64 * 1024)) : QString();
}

void FollowUpWindow::saveComment()
{
    // Nothing to save when no pupil is shown or an archive is.
    if (m_commentOf.isEmpty() || !m_archive.isEmpty())
        return;
    const QString text = m_comment->toPlainText();
    // Compared with what the file holds: an untouched empty comment with no file writes nothing,
    // and no folder is made for it.
    if (text == commentOf(m_commentOf))
        return;
    const QByteArray folder = commentFolder(m_folder);
    try {
        if (!makeFolder(folder))
            throw Failure(tr("« %1 » ne peut pas être créé").arg(QFile::decodeName(folder)));
        // Written whole or not at all by writeExportFile; a failure is shown in the status line,
        // not thrown.
        writeExportFile(QFile::decodeName(folder + m_commentOf), text.toUtf8());
    } catch (const Failure &failure) {
        m_status->setText(tr("Le commentaire de %1 n'a pas pu être gardé : %2.")
                              .arg(QFile::decodeName(m_commentOf), failure.text()));
    }
}

void FollowUpWindow::showChild(int row)
{
    // Saves the comment of the pupil shown before, while m_commentOf still names that pupil.
    saveComment();
    m_selected = row;
    m_commentOf = row >= 0 ? m_rows[row].fileName : QByteArray();
    m_comment->setPlainText(commentOf(m_commentOf));
    m_activities->setRowCount(0);
    m_levelText->clear();
    m_shownRounds.clear();
    updateActions();
    // With no pupil, the prompt replaces the message only when the folder was read and has pupils;
    // otherwise computeStatuses' message stays.
    if (row < 0) {
        if (m_folderProblem.isEmpty() && !m_rows.isEmpty())
            m_noRound->setText(tr("Choisissez un élève dans le tableau pour voir ses progrès."));
        m_chartArea->setCurrentWidget(m_noRound);
        return;
    }
    const PlayerRow &player = m_rows[row];
    const History &h = player.history;
    if (!h.readable) {
        m_noRound->setText(tr("Le fichier de %1 ne peut pas être lu.\n%2").arg(player.name, h.reason));
        m_chartArea->setCurrentWidget(m_noRound);
        return;
    }
    // The period's rounds, kept for the export's PDF filter and the pupil's PDF.
    m_shownRounds = roundsIn(h.rounds, m_period);
    m_levelText->setText(QStringLiteral("<b>%1</b> — %2").arg(player.name.toHtmlEscaped(),
                                                              levelWords(h.levelKnown ? h.level : 0, h.rounds).toHtmlEscaped()));
    const QList<ActivityResult> results = resultsByActivity(m_shownRounds);
    m_activities->setRowCount(int(results.size()));
    for (int i = 0; i < results.size(); ++i) {
        const ActivityResult &a = results[i];
        // The activity's name and, on a second line, the abacus kind share the first cell.
        const QStringList cells{activityLabel(a.activity) + u'\n' + kindText(a.kind), shownCount(a.rounds),
                                shownCount(a.passed), activityCellText(a)};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c < 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            m_activities->setItem(i, c, item);
        }
    }
    QStringList notices;
    if (!h.levelKnown)
        notices << tr("Le niveau de %1 ne peut pas être lu dans son fichier (%2).")
                       .arg(player.name, lowerFirst(h.reason));
    // No round in the period: the notices go on the message page instead of over a chart.
    if (m_shownRounds.isEmpty()) {
        notices << (h.rounds.isEmpty() ? tr("%1 n'a pas encore joué de partie.").arg(player.name)
                                       : tr("%1 n'a pas joué de partie sur cette période (%2).")
                                             .arg(player.name, periodText(m_period)));
        m_noRound->setText(notices.join(u'\n'));
        m_chartArea->setCurrentWidget(m_noRound);
        return;
    }
    // notices.last() is the unknown-level notice here, the only one added so far.
    if (!h.levelKnown)
        notices.last() += tr(" Ses parties sont montrées ci-dessous.");
    if (h.skipped > 0)
        notices << skippedText(h.skipped);
    m_notice->setText(notices.join(u'\n'));
    m_notice->setVisible(!notices.isEmpty());
    // A copy holding only the period's rounds, so bar i and round i match in the tooltips; m_bars
    // is kept for fitAxes and the pupil's PDF.
    History shown = h;
    shown.rounds = m_shownRounds;
    m_bars = chartOf(m_shownRounds);
    fillChart(m_chart, player.name, shown, m_bars);
    m_chartArea->setCurrentWidget(m_chartPage);
}

// ---- The desk's actions ----

void FollowUpWindow::changeLevel()
{
    // Only a pupil of the current class can have their level changed.
    if (m_selected < 0 || !m_archive.isEmpty())
        return;
    const PlayerRow player = m_rows[m_selected];
    // The dialog starts at the level read, kept within 1..levelCount, or at 1 when it cannot be
    // read.
    const int now = player.history.levelKnown ? std::clamp(player.history.level, 1, levelCount) : 1;
    const std::optional<int> level = askLevel(this, tr("Changer le niveau"),
                                              tr("Nouveau niveau de %1 (1 à %2) :").arg(player.name).arg(levelCount), now);
    if (!level)
        return;
    if (!confirm(this, tr("Mettre %1 au niveau %2 ?\n\nSes parties déjà jouées restent dans sa fiche.")
                           .arg(player.name)
                           .arg(*level)))
        return;
    // The outcome's text goes to the status line, and refresh re-reads the files so the table
    // shows the new level.
    m_status->setText(setPlayerLevel(m_folder, player.fileName, *level).text);
    refresh();
}

QString FollowUpWindow::loadedHereRefusal(const PlayerRow &player) const
{
    // The window property named loadedPlayerProperty is compared with the pupil's file name; an
    // empty file name never matches, and no refusal is an empty text.
    if (player.fileName.isEmpty() || property(loadedPlayerProperty).toByteArray() != player.fileName)
        return QString();
    return tr("%1 est choisi dans la liste des joueurs de cet ordinateur : choisissez d'abord un autre "
                          "joueur (ou fermez Calimbra), puis recommencez.")
        .arg(player.name);
}

void FollowUpWindow::renameChild()
{
    if (m_selected < 0 || !m_archive.isEmpty())
        return;
    const PlayerRow player = m_rows[m_selected];
    if (const QString refusal = loadedHereRefusal(player); !refusal.isEmpty()) {
        m_status->setText(refusal);
        return;
    }
    const std::optional<QString> name = askText(this, tr("Renommer"),
                                                tr("Nouveau nom de %1 :").arg(player.name), player.name);
    // Cancelling or keeping the same name does nothing.
    if (!name || *name == player.name)
        return;
    // A non-empty text from nameRefusal is shown and nothing changes.
    if (const QString refusal = nameRefusal(m_folder, *name); !refusal.isEmpty()) {
        m_status->setText(refusal);
        return;
    }
    if (!confirm(this, tr("Renommer %1 en %2 ?\n\nL'enfant choisira ensuite le nouveau nom dans la liste "
                                      "des joueurs ; ses parties et son niveau le suivent.")
                           .arg(player.name, *name)))
        return;
    // The comment is saved and read back before the rename, to be moved afterwards.
    saveComment();
    const QString comment = commentOf(player.fileName);
    const DeskResult result = renamePlayer(m_folder, player.fileName, *name);
    m_status->setText(result.text);
    // The comment is written under the new name first and the old file removed after; if writing
    // fails, the comment stays under the old name.
    if (result.outcome == DeskOutcome::Done && !comment.isEmpty()) {
        const QByteArray folder = commentFolder(m_folder);
        try {
            writeExportFile(QFile::decodeName(folder + QFile::encodeName(*name)), comment.toUtf8());
            ::unlink((folder + player.fileName).constData());
        } catch (const Failure &) {
        }
    }
    // m_commentOf is cleared so refresh's saveComment does not write the edit box back under the
    // old file name, and m_selected so refresh does not look for that file.
    m_commentOf.clear();
    m_selected = -1;
    refresh();
    // The renamed pupil is found by the new name's file name and selected again.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].fileName == QFile::encodeName(*name))
            selectPlayer(int(i));
}

void FollowUpWindow::archiveChild()
{
    if (m_selected < 0 || !m_archive.isEmpty())
        return;
    const PlayerRow player = m_rows[m_selected];
    if (const QString refusal = loadedHereRefusal(player); !refusal.isEmpty()) {
        m_status->setText(refusal);
        return;
    }
    // The archive is named after the school year of today.
    const QString archive = schoolYearName(today());
    if (!confirm(this, tr("Archiver la fiche de %1 dans « %2 » ?\n\n%1 ne sera plus dans la liste des "
                                      "joueurs. Sa fiche reste lisible ici, en choisissant « Archive %2 ».")
                           .arg(player.name, archive)))
        return;
    saveComment();
    // Cleared so refresh writes no comment for a file that has left the class.
    m_commentOf.clear();
    m_status->setText(archivePlayer(m_folder, player.fileName, archive).text);
    m_selected = -1;
    refresh();
}

void FollowUpWindow::archiveClass()
{
    // Only the current class, and only when it has pupils.
    if (!m_archive.isEmpty() || m_rows.isEmpty())
        return;
    const std::optional<QString> archive =
        askText(this, tr("Archiver la classe"),
                tr("Nom de l'archive (l'année scolaire, par exemple) :"), schoolYearName(today()));
    if (!archive)
        return;
    if (!confirm(this, tr("Archiver les %1 fiches de la classe dans « %2 » ?\n\nLa liste des joueurs sera "
                                      "vide ; les fiches restent lisibles ici, en choisissant « Archive %2 ».")
                           .arg(m_rows.size())
                           .arg(*archive)))
        return;
    saveComment();
    m_commentOf.clear();
    int done = 0;
    QStringList refused;
    // Each pupil separately: a refusal or failure for one leaves the others to go on, and the
    // player chosen on this computer is never archived.
    for (const PlayerRow &player : std::as_const(m_rows)) {
        if (const QString refusal = loadedHereRefusal(player); !refusal.isEmpty()) {
            refused << refusal;
            continue;
        }
        const DeskResult result = archivePlayer(m_folder, player.fileName, *archive);
        if (result.outcome == DeskOutcome::Done)
            ++done;
        else
            refused << result.text;
    }
    // The count archived, then every refusal and failure text, one after another.
    QString text = tr("%1 fiche(s) rangée(s) dans l'archive « %2 ».").arg(done).arg(*archive);
    if (!refused.isEmpty())
        text += tr(" Pas archivées : ") + refused.join(u' ');
    m_status->setText(text);
    m_selected = -1;
    refresh();
}

void FollowUpWindow::changeRules()
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Règles de l'état des élèves"));
    auto *form = new QFormLayout;
    // Each rule is a pointer to its StatusRules field with its label, so the boxes are filled and
    // read back by the same table, in the same order.
    const struct
    {
        int StatusRules::*field;
        QString label;
    } fields[] = {
        {&StatusRules::stuckRounds, tr("« à aider » après ce nombre de parties au même niveau sans le réussir :")},
        {&StatusRules::stuckDays, tr("ou après ce nombre de jours au même niveau sans le réussir :")},
        {&StatusRules::fallingRounds, tr("« à aider » si la moyenne de ce nombre de dernières parties…")},
        {&StatusRules::fallingPoints, tr("… baisse d'au moins ce nombre de points :")},
        {&StatusRules::idleDays, tr("« n'a pas joué depuis … » après ce nombre de jours :")},
        {&StatusRules::progressDays, tr("« en progrès » : un niveau réussi dans ce nombre de jours :")},
    };
    QList<QSpinBox *> boxes;
    for (const auto &f : fields) {
        auto *box = new QSpinBox;
        // Every rule is between 1 and 365.
        box->setRange(1, 365);
        box->setValue(m_rules.*f.field);
        form->addRow(f.label, box);
        boxes << box;
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Enregistrer"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    auto *now = new QLabel(tr("Les règles en usage :\n") + rulesText(m_rules).join(u'\n'));
    now->setObjectName(QStringLiteral("rulesNow"));
    now->setWordWrap(true);
    layout->addWidget(now);
    layout->addLayout(form);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only the listed fields are taken from the boxes; any other field keeps StatusRules' default.
    StatusRules rules;
    for (qsizetype i = 0; i < boxes.size(); ++i)
        rules.*fields[i].field = boxes[i]->value();
    setRules(rules);
}

void FollowUpWindow::setRules(const StatusRules &rules)
{
    // Stored in the settings at once, then setPeriod recomputes every status under the new rules
    // and shows the same pupil again.
    m_rules = rules;
    QSettings settings;
    writeRules(settings, rules);
    setPeriod(m_period);
}

void FollowUpWindow::changeCode()
{
    QSettings settings;
    // Whether a code is stored decides the question's words and whether an empty answer removes
    // anything.
    const bool set = !storedCode(settings).isEmpty();
    const std::optional<QString> code = askText(
        this, tr("Code enseignant"),
        set ? tr("Nouveau code (laisser vide pour ne plus protéger le suivi) :")
            : tr("Code qui protégera le suivi des élèves (laisser vide pour ne pas en mettre) :"),
        QString(), true);
    if (!code)
        return;
    // An empty answer removes the code only when one is set and the removal is confirmed; with no
    // code set, it does nothing.
    if (code->isEmpty()) {
        if (set && confirm(this, tr("Ne plus protéger le suivi des élèves par un code ?"))) {
            storeCode(settings, QString());
            m_status->setText(tr("Le suivi des élèves n'est plus protégé par un code."));
        }
        return;
    }
    const std::optional<QString> again = askText(this, tr("Code enseignant"),
                                                 tr("Tapez le code une seconde fois :"), QString(), true);
    if (!again)
        return;
    // Two different answers change nothing.
    if (*again != *code) {
        m_status->setText(tr("Les deux codes tapés diffèrent : le code n'a pas changé."));
        return;
    }
    // Only hashCode's result is stored, in the settings of this user on this computer.
    storeCode(settings, hashCode(*code));
    m_status->setText(tr("Le suivi des élèves est maintenant protégé par ce code, sur cet ordinateur et "
                                     "pour cet utilisateur."));
}

// The save dialog's filters are csvFilter, roundsFilter, pdfFilter and
// parentFilter in the language shown.
[[maybe_unused]] constexpr const char *filterTexts[] = {
    QT_TRANSLATE_NOOP("calimbra::followup::FollowUpWindow", "Tableau de la classe (*.csv)"),
    QT_TRANSLATE_NOOP("calimbra::followup::FollowUpWindow",
                      "Toutes les parties de la classe, une ligne par partie (*.csv)"),
    QT_TRANSLATE_NOOP("calimbra::followup::FollowUpWindow", "Graphique de l'élève (*.pdf)"),
    QT_TRANSLATE_NOOP("calimbra::followup::FollowUpWindow", "Pages pour les parents (*.pdf)")};

void FollowUpWindow::exportChosen()
{
    // The filter texts are translated at run time from their French sources; the PDF filter is
    // offered only for a pupil with rounds in the period.
    const QString csvShown = tr(csvFilter.toUtf8().constData());
    const QString roundsShown = tr(roundsFilter.toUtf8().constData());
    const QString pdfShown = tr(pdfFilter.toUtf8().constData());
    QStringList filters{csvShown, roundsShown};
    if (m_selected >= 0 && !m_shownRounds.isEmpty())
        filters.append(pdfShown);
    const Choice choice = pathChooser() ? pathChooser()(this, filters) : askPath(this, filters);
    if (choice.path.isEmpty())
        return;
    // A name ending in ".pdf" or ".csv" says what it wants, whatever the
    // filter; otherwise the filter chosen decides.
    // A PDF asked for without a child's chart to put in it writes nothing:
    // never the class's CSV under a ".pdf" name.
    const QString suffix = QFileInfo(choice.path).suffix().toLower();
    // The suffix wins over the filter: notes.pdf under the class CSV filter gives the pupil's PDF,
    // notes.csv under the PDF filter the class CSV, and notes under the rounds filter the rounds
    // CSV.
    const bool pdf = suffix == u"pdf" || (suffix != u"csv" && choice.filter == pdfShown);
    if (pdf)
        exportChildPdf(choice.path);
    else if (choice.filter == roundsShown)
        exportRoundsCsv(choice.path);
    else
        exportClassCsv(choice.path);
}

namespace {

// what: "le tableau de la classe", "le graphique de Zoé".
bool writeExport(const QString &path, const QByteArray &bytes, QLabel *status, const QString &what)
{
    // The success message capitalises the first character of what, so what must not be empty; the
    // result tells the caller whether the file was written.
    try {
        writeExportFile(path, bytes);
    } catch (const Failure &failure) {
        status->setText(FollowUpWindow::tr("Impossible d'enregistrer %1 dans %2.").arg(what, failure.text()));
        return false;
    }
    QString done = what;
    done[0] = done[0].toUpper();
    status->setText(FollowUpWindow::tr("%1 est enregistré dans « %2 ».").arg(done, path));
    return true;
}

// The table of the PDF: its headings and rows, each column as wide as its
// widest text.
struct PdfTable
{
    // widths holds one entry per heading once measure has run.
    QStringList headings;
    QList<QStringList> rows;
    QList<double> widths;   // set by measure
};

// Rows may not have more cells than there are headings, since widths has one entry per heading.
void measure(PdfTable &table, const QFont &font, QPaintDevice *device, double width)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF plain(font, device), heading(bold, device);
    const double padding = 10;
    table.widths.clear();
    // Headings are measured in bold, cells in the plain font, each with 10 points of padding.
    for (qsizetype c = 0; c < table.headings.size(); ++c)
        table.widths.append(heading.horizontalAdvance(table.headings[c]) + padding);
    for (const QStringList &row : table.rows)
        for (qsizetype c = 0; c < row.size(); ++c)
            table.widths[c] = std::max(table.widths[c], plain.horizontalAdvance(row[c]) + padding);
    // What is left of the page's width goes to every column alike.
    double used = 0;
    for (double w : table.widths)
        used += w;
    // The difference between the page width and the columns' total is shared equally: 500 points
    // for 380 used over 5 columns adds 24 to each. Content wider than the page gives a negative
    // share that narrows each column alike.
    const double extra = (width - used) / table.widths.size();
    for (double &w : table.widths)
        w += extra;
}

// The chart of a child drawn as vectors into `target`, from a view of the
// export's own size (720 × 420), its date labels placed for that size.
void renderChart(QPainter &painter, const QRectF &target, const QString &name, const History &history,
                 const Chart &bars)
{
    // The chart belongs to the view made below, which deletes it on return.
    QChart *chart = newChart();
    fillChart(chart, name, history, bars);
    QChartView view(chart);
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(720, 420);
    // Shown without reaching the screen so the view lays out the chart at 720 × 420; the posted
    // layout requests are run, the axes fitted for that plot area and the layout run again before
    // rendering.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    fitAxes(chart, bars);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    view.render(&painter, target, view.viewport()->rect());
}

// Text wrapped in a box as wide as `width` from `top`; returns the height used.
double drawWrapped(QPainter &painter, double top, double width, const QString &text, const QFont &font)
{
    painter.setFont(font);
    // The text is measured in a box 10000 points tall, so its whole wrapped height is known, then
    // drawn in a box that high.
    const QRectF bound = painter.boundingRect(QRectF(0, top, width, 10000), Qt::TextWordWrap | Qt::AlignLeft, text);
    painter.drawText(QRectF(0, top, width, bound.height()), Qt::TextWordWrap | Qt::AlignLeft, text);
    return bound.height();
}

} // namespace

QList<PlayerRow> cutToPeriod(const QList<PlayerRow> &rows, const Period &period)
{
    // Every row keeps its name, file and reading results, with only its rounds cut.
    QList<PlayerRow> cut = rows;
    for (PlayerRow &row : cut)
        row.history.rounds = roundsIn(row.history.rounds, period);
    return cut;
}

void FollowUpWindow::printChildPage()
{
    // Nothing without a pupil shown.
    if (m_selected < 0)
        return;
    // The edited comment is saved first; the PDF itself reads it from the edit box.
    saveComment();
    const QString filter = tr(parentFilter.toUtf8().constData());
    const Choice choice = pathChooser() ? pathChooser()(this, {filter}) : askPath(this, {filter});
    if (!choice.path.isEmpty())
        exportParentPages(choice.path, {m_selected});
}

void FollowUpWindow::printClassPages()
{
    saveComment();
    // Proxy rows in order, each mapped to its row of m_rows.
    QList<int> rows;
    // In the table's order, as the teacher sees the class.
    for (int r = 0; r < m_proxy->rowCount(); ++r)
        rows << m_proxy->mapToSource(m_proxy->index(r, Name)).row();
    const QString filter = tr(parentFilter.toUtf8().constData());
    const Choice choice = pathChooser() ? pathChooser()(this, {filter}) : askPath(this, {filter});
    if (!choice.path.isEmpty())
        exportParentPages(choice.path, rows);
}

bool FollowUpWindow::exportParentPages(const QString &path, const QList<int> &rows)
{
    // Rows out of range and unreadable files are left out; with none left nothing is written.
    QList<int> readable;
    for (int row : rows)
        if (row >= 0 && row < m_rows.size() && m_rows[row].history.readable)
            readable << row;
    if (readable.isEmpty()) {
        m_status->setText(tr("Aucune fiche lisible à imprimer."));
        return false;
    }
    const QString printed = shownLocale().toString(today(), tr("d MMMM yyyy"));
    // The class name is the folder's last part: trailing slashes are dropped, so /data/CE1/ gives
    // CE1.
    QByteArray folder = m_folder;
    while (folder.endsWith('/'))
        folder.chop(1);
    QString className = QFile::decodeName(folder.mid(folder.lastIndexOf('/') + 1));
    if (!m_archive.isEmpty())
        className += tr(" (archive %1)").arg(m_archive);

    // The PDF is made in memory and written whole by writeExport, so a failure leaves no
    // half-written file.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 16, 18, 14), QPageLayout::Millimeter);
        // At 72 dots per inch one device unit is one point, the unit of
        // paintRect(QPageLayout::Point).
        writer.setResolution(72);
        writer.setTitle(readable.size() == 1 ? tr("Les progrès de %1").arg(m_rows[readable[0]].name)
                                             : tr("Les progrès de la classe %1").arg(className));
        writer.setCreator(QStringLiteral("Calimbra"));
        QPainter painter(&writer);
        const QRectF page = writer.pageLayout().paintRect(QPageLayout::Point);
        const double width = page.width();
        QFont body = painter.font();
        body.setPointSizeF(11);
        QFont small = body;
        small.setPointSizeF(9);
        QFont heading = body;
        heading.setBold(true);
        heading.setPointSizeF(12.5);
        QFont title = body;
        title.setBold(true);
        title.setPointSizeF(20);

        // One page per readable pupil, in the order given; every page after the first begins with
        // newPage.
        for (qsizetype n = 0; n < readable.size(); ++n) {
            if (n > 0)
                writer.newPage();
            const PlayerRow &player = m_rows[readable[n]];
            History h = player.history;
            // The period's rounds make the summary, the chart and the activity table; levelWords
            // still reads the whole history.
            h.rounds = roundsIn(player.history.rounds, m_period);
            // The pupil shown takes the text in the edit box, unsaved edits included; the others
            // take their saved comment.
            const QString comment = readable[n] == m_selected ? m_comment->toPlainText() : commentOf(player.fileName);
            double y = 0;
            painter.setPen(QColor(0x20, 0x30, 0x70));
            y += drawWrapped(painter, y, width, tr("Les progrès de %1").arg(player.name), title) + 4;
            painter.setPen(QColor(0x50, 0x50, 0x50));
            y += drawWrapped(painter, y, width,
                             tr("Classe : %1   ·   Période : %2   ·   Imprimé le %3")
                                 .arg(className, periodText(m_period), printed),
                             small)
                + 14;

            painter.setPen(Qt::black);
            y += drawWrapped(painter, y, width, tr("Ce que %1 sait faire").arg(player.name), heading) + 4;
            const QString words = levelWords(h.levelKnown ? h.level : 0, player.history.rounds);
            y += drawWrapped(painter, y, width, words.isEmpty() ? tr("Pas encore de partie.") : words, body) + 4;
            y += drawWrapped(painter, y, width,
                             h.rounds.isEmpty()
                                 ? tr("Aucune partie sur cette période.")
                                 : tr("Sur cette période : %1 partie(s) jouée(s), dont %2 réussie(s) "
                                                  "(10 points ou plus).")
                                       .arg(shownCount(h.rounds.size()), shownCount(h.passedCount())),
                             body)
                + 10;

            if (!h.rounds.isEmpty()) {
                const Chart bars = chartOf(h.rounds);
                // The chart takes the page width and half of it in height.
                const double chartHeight = width * 360.0 / 720.0;
                renderChart(painter, QRectF(0, y, width, chartHeight), player.name, h, bars);
                y += chartHeight + 10;

                painter.setPen(Qt::black);
                y += drawWrapped(painter, y, width, tr("Par activité"), heading) + 4;
                PdfTable table;
                table.headings = {tr("Activité"), tr("Boulier"), tr("Parties"),
                                  tr("Réussies"), tr("Points en moyenne")};
                for (const ActivityResult &a : resultsByActivity(h.rounds))
                    table.rows.append({activityLabel(a.activity), kindText(a.kind), shownCount(a.rounds), shownCount(a.passed),
                                       activityCellText(a)});
                measure(table, body, &writer, width);
                const double rowHeight = 16;
                // Each row is 16 points high, the heading row in bold on grey; y moves down after
                // each row.
                const auto drawRow = [&](const QStringList &cells, bool head) {
                    QFont f = body;
                    f.setBold(head);
                    painter.setFont(f);
                    if (head)
                        painter.fillRect(QRectF(0, y, width, rowHeight), QColor(0xe8, 0xe8, 0xe8));
                    double x = 0;
                    for (qsizetype c = 0; c < cells.size(); ++c) {
                        painter.drawText(QRectF(x + 5, y, table.widths[c] - 5, rowHeight),
                                         Qt::AlignLeft | Qt::AlignVCenter, cells[c]);
                        x += table.widths[c];
                    }
                    y += rowHeight;
                };
                drawRow(table.headings, true);
                for (const QStringList &row : std::as_const(table.rows))
                    drawRow(row, false);
                y += 12;
            }

            painter.setPen(Qt::black);
            y += drawWrapped(painter, y, width, tr("Le mot de l'enseignant"), heading) + 4;
            // The comment box runs from its heading to just above the footer, at least 40 points
            // high even when the page is nearly full.
            const double footerTop = page.height() - 18;
            const QRectF box(0, y, width, std::max(40.0, footerTop - 8 - y));
            painter.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 0.8));
            painter.drawRoundedRect(box, 4, 4);
            painter.setPen(Qt::black);
            painter.setFont(body);
            painter.drawText(box.adjusted(8, 6, -8, -6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, comment);

            painter.setFont(small);
            painter.setPen(Qt::darkGray);
            const QRectF footer(0, footerTop, width, 18);
            painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, tr("Calimbra · %1").arg(player.name));
            // Page numbers count readable pupils only.
            painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                             tr("Page %1 sur %2").arg(n + 1).arg(readable.size()));
        }
        painter.end();
    }
    return writeExport(path, pdf, m_status,
                       readable.size() == 1 ? tr("la page de %1").arg(m_rows[readable[0]].name)
                                            : tr("les pages des parents (%1 élèves)").arg(readable.size()));
}

bool FollowUpWindow::exportClassCsv(const QString &path)
{
    // The class table's rows are cut to the period before the CSV is made.
    return writeExport(path, classCsv(cutToPeriod(m_rows, m_period)), m_status,
                       tr("le tableau de la classe"));
}

bool FollowUpWindow::exportRoundsCsv(const QString &path)
{
    // The rounds CSV takes the whole rows, with the period given separately.
    return writeExport(path, roundsCsv(m_rows, m_period), m_status,
                       tr("le tableau de toutes les parties de la classe"));
}

bool FollowUpWindow::exportChildPdf(const QString &path)
{
    // Needs a pupil with rounds in the period, the same condition that offers the PDF filter.
    if (m_selected < 0 || m_shownRounds.isEmpty()) {
        m_status->setText(tr("Choisissez d'abord un élève qui a joué."));
        return false;
    }
    const PlayerRow &player = m_rows[m_selected];
    History h = player.history;
    h.rounds = m_shownRounds;
    const QLocale locale = shownLocale();
    const QString exported = locale.toString(QDate::currentDate(), tr("d MMMM yyyy"));

    PdfTable table;
    // Ungrouped, one table row per round; grouped, one per bar, with its period, counts, mean,
    // best points and last level.
    if (!m_bars.grouped()) {
        table.headings = {tr("Date"), tr("Niveau"), tr("Nombres"),
                          tr("Points")};
        for (const RoundRecord &r : h.rounds)
            table.rows.append({longDate(r.date), QString::number(r.level),
                               tr("%1 à %2").arg(QString::number(r.nombreMin), QString::number(r.nombreMax)), QString::number(r.points)});
    } else {
        table.headings = {tr("Période"), tr("Parties"), tr("Réussies"),
                          tr("Moyenne"), tr("Meilleurs points"),
                          tr("Niveau à la fin")};
        for (const Bar &bar : m_bars.bars)
            table.rows.append({bar.first == bar.last ? longDate(bar.first)
                                                     : longDate(bar.first) + QStringLiteral(" – ") + longDate(bar.last),
                               shownCount(bar.rounds), shownCount(bar.passedRounds), locale.toString(bar.points, 'f', 1),
                               QString::number(bar.best), QString::number(bar.level)});
    }

    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(72);   // the page in points
        writer.setTitle(tr("Suivi de %1").arg(player.name));
        writer.setCreator(QStringLiteral("Calimbra"));
        QPainter painter(&writer);
        const QRectF page = writer.pageLayout().paintRect(QPageLayout::Point);
        const double width = page.width();
        QFont font = painter.font();
        font.setPointSizeF(10);
        measure(table, font, &writer, width);

        // Every page: the child's name at the top, the table's headings
        // above its rows, "Page n sur N" at the bottom. The first page also
        // has the summary and the chart.
        const double rowHeight = 15, footerHeight = 20, nextHeader = 26;
        // The chart keeps the 720 × 420 view's proportions across the page width.
        const double chartHeight = width * 420.0 / 720.0;
        QStringList summary{tr("Exporté le %1 · %2 · %3 partie(s), %4 réussie(s)")
                                .arg(exported,
                                     h.levelKnown ? tr("niveau actuel %1").arg(h.level)
                                                  : tr("niveau actuel inconnu"),
                                     shownCount(h.rounds.size()), shownCount(h.passedCount()))};
        if (!h.levelKnown)
            summary << tr("Le niveau ne peut pas être lu dans le fichier (%1).").arg(lowerFirst(h.reason));
        if (h.skipped > 0)
            summary << skippedText(h.skipped);
        // Where the table starts on page 1: below the title, the summary lines, the chart and
        // their gaps.
        const double firstHeader = 30 + 16 * summary.size() + 8 + chartHeight + 14;
        // rowsOn gives the rows that fit between a heading row's top and the footer, less one for
        // the heading row itself, and at least 1.
        const auto rowsOn = [&](double top) { return std::max(1, int((page.height() - footerHeight - top) / rowHeight) - 1); };
        const int firstRows = rowsOn(firstHeader), nextRows = rowsOn(nextHeader);
        const int rest = std::max<qsizetype>(0, table.rows.size() - firstRows);
        // The page count is known before drawing, for every footer: with 23 rows on page 1 and 46
        // on each next one, 60 rows leave 37 and make 2 pages.
        const int pages = 1 + (rest + nextRows - 1) / nextRows;

        const auto drawRow = [&](const QStringList &cells, double y, bool heading) {
            QFont f = font;
            f.setBold(heading);
            painter.setFont(f);
            if (heading)
                painter.fillRect(QRectF(0, y, width, rowHeight), QColor(0xe8, 0xe8, 0xe8));
            double x = 0;
            for (qsizetype c = 0; c < cells.size(); ++c) {
                painter.drawText(QRectF(x + 5, y, table.widths[c] - 5, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                                 cells[c]);
                x += table.widths[c];
            }
        };
        const auto drawFooter = [&](int number) {
            QFont f = font;
            f.setPointSizeF(9);
            painter.setFont(f);
            painter.setPen(Qt::darkGray);
            const QRectF line(0, page.height() - footerHeight + 6, width, footerHeight - 6);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                             tr("Calimbra · suivi de %1 · exporté le %2").arg(player.name, exported));
            painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                             tr("Page %1 sur %2").arg(number).arg(pages));
            painter.setPen(Qt::black);
        };

        // The top of a page: its title, in bold.
        const auto drawTitle = [&](const QString &title, double size, double height) {
            QFont f = font;
            f.setPointSizeF(size);
            f.setBold(true);
            painter.setFont(f);
            painter.drawText(QRectF(0, 0, width, height), Qt::AlignLeft | Qt::AlignVCenter, title);
        };

        // Page 1.
        drawTitle(tr("Suivi de %1").arg(player.name), 18, 28);
        double y = 30;
        painter.setFont(font);
        for (qsizetype i = 0; i < summary.size(); ++i) {
            // When the level cannot be read, the second summary line is the unknown-level notice,
            // drawn in red.
            painter.setPen(i > 0 && !h.levelKnown && i == 1 ? QColor(0xb0, 0x00, 0x00) : QColor(Qt::black));
            painter.drawText(QRectF(0, y, width, 16), Qt::AlignLeft | Qt::AlignVCenter, summary[i]);
            y += 16;
        }
        painter.setPen(Qt::black);
        y += 8;

        // The chart, drawn as vectors from a view of the export's own size,
        // its date labels placed for that size.
        renderChart(painter, QRectF(0, y, width, chartHeight), player.name, h, m_bars);
        // The table starts at firstHeader whatever the chart drew, so page 1 holds exactly the
        // firstRows rows counted for it.
        y = firstHeader;

        int number = 1;
        drawRow(table.headings, y, true);
        y += rowHeight;
        int onPage = 0;
        for (const QStringList &row : table.rows) {
            // A full page gets its footer, then a new page with a smaller continuation title and
            // the headings again.
            if (onPage == (number == 1 ? firstRows : nextRows)) {
                drawFooter(number);
                writer.newPage();
                ++number;
                drawTitle(tr("Suivi de %1 (suite)").arg(player.name), 12, 20);
                y = nextHeader;
                drawRow(table.headings, y, true);
                y += rowHeight;
                onPage = 0;
            }
            drawRow(row, y, false);
            y += rowHeight;
            ++onPage;
        }
        drawFooter(number);
        painter.end();
    }
    return writeExport(path, pdf, m_status, tr("le graphique de %1").arg(player.name));
}

} // namespace calimbra::followup
