// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/followup/followupwindow.h"

#include "core/common/errors.h"
#include "modules/followup/exportfile.h"

#include <QAbstractTableModel>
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
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace calimbra::followup {

namespace {

enum Column { Name, Level, Rounds, LastDate, LastPoints, Best, Passed, ColumnCount };

// Sorting goes by this role: numbers as numbers, dates as days, and the
// roster's own order for names; an unknown figure sorts before every other.
constexpr int sortKeyRole = Qt::UserRole;

QString shortDate(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yy"));
}

QString longDate(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString french(qsizetype n)
{
    return QLocale(QLocale::French).toString(n);
}

// "Ligne de niveau invalide : « x »" inside a sentence.
QString lowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

QString skippedText(int skipped)
{
    return QStringLiteral("%1 ligne(s) du fichier ne sont pas des résultats et ne sont pas comptées.").arg(skipped);
}

FollowUpWindow::PathChooser &pathChooser()
{
    static FollowUpWindow::PathChooser chooser;
    return chooser;
}

// Qt's own save dialog (not the desktop's), so its texts are Qt's French ones.
FollowUpWindow::Choice askPath(QWidget *parent, const QStringList &filters)
{
    QFileDialog dialog(parent, QStringLiteral("Exporter"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDirectory(QDir::homePath());
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(filter.contains(QStringLiteral("*.pdf")) ? QStringLiteral("pdf")
                                                                         : QStringLiteral("csv"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

} // namespace

// ---- The class table ----

class ClassModel : public QAbstractTableModel
{
public:
    ClassModel(const QList<PlayerRow> &rows, QObject *parent) : QAbstractTableModel(parent), m_rows(rows) {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        static const QStringList titles{
            QStringLiteral("Nom"),           QStringLiteral("Niveau"),
            QStringLiteral("Parties jouées"), QStringLiteral("Dernière partie"),
            QStringLiteral("Derniers points"), QStringLiteral("Meilleurs points"),
            QStringLiteral("Parties réussies")};
        return titles.value(section);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const PlayerRow &row = m_rows[index.row()];
        const History &h = row.history;
        const int column = index.column();
        const bool levelMissing = !h.levelKnown && column == Level;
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
        if (role != Qt::DisplayRole && role != sortKeyRole)
            return {};
        const bool sorting = role == sortKeyRole;
        if (column == Name)
            return sorting ? QVariant(index.row()) : QVariant(row.name);
        if (levelMissing)
            return sorting ? QVariant(-1.0) : QVariant(h.reason);
        if (!h.readable)
            return sorting ? QVariant(-1.0) : QVariant();
        const bool played = !h.rounds.isEmpty();
        switch (column) {
        case Level:
            return h.level;
        case Rounds:
            return int(h.rounds.size());
        case LastDate:
            if (sorting)
                return played ? double(h.rounds.constLast().date.toJulianDay()) : 0.0;
            return played ? QVariant(longDate(h.rounds.constLast().date)) : QVariant(QStringLiteral("—"));
        case LastPoints:
            if (sorting)
                return played ? h.rounds.constLast().points : 0;
            return played ? QVariant(h.rounds.constLast().points) : QVariant(QStringLiteral("—"));
        case Best:
            return h.best();
        case Passed:
            return h.passedCount();
        }
        return {};
    }

private:
    const QList<PlayerRow> m_rows;   // shared with the window, which it may outlive
};

namespace {

// Numbers compare as numbers whatever their QVariant type.
class SortProxy : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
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
    const Bar &bar = bars.bars[i];
    if (!bars.grouped()) {
        const RoundRecord &r = history.rounds[i];
        return QStringLiteral("%1 : niveau %2, nombres %3 à %4, %5 point(s)")
            .arg(longDate(r.date))
            .arg(r.level)
            .arg(r.nombreMin)
            .arg(r.nombreMax)
            .arg(r.points);
    }
    const QString period = bar.first == bar.last ? QStringLiteral("Le %1").arg(longDate(bar.first))
                                                 : QStringLiteral("Du %1 au %2").arg(longDate(bar.first), longDate(bar.last));
    return QStringLiteral("%1 : %2 partie(s), %3 réussie(s) ; moyenne %4 points, meilleure partie %5 points ; "
                          "niveau %6 à la fin")
        .arg(period, french(bar.rounds), french(bar.passedRounds),
             QLocale(QLocale::French).toString(bar.points, 'f', 1))
        .arg(bar.best)
        .arg(bar.level);
}

// A chart drawn close to its view's edges, square, without animation.
QChart *newChart()
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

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
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }

    const qsizetype rounds = history.rounds.size();
    QString title = QStringLiteral("%1 — %2 partie%3").arg(name, french(rounds), rounds > 1 ? QStringLiteral("s") : QString());
    if (bars.grouped())
        title += QStringLiteral(" (") + groupingText(bars) + u')';
    chart->setTitle(title);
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
    levels->setName(QStringLiteral("niveau joué"));
    levels->setPen(QPen(QColor(0x30, 0x40, 0xa0), 2.5));
    levels->replace(bars.levelLine);

    auto *series = new QStackedBarSeries;
    series->append(passed);
    series->append(notPassed);
    series->setBarWidth(bars.bars.size() > 60 ? 1.0 : 0.7);
    chart->addSeries(series);
    chart->addSeries(levels);
    QObject::connect(series, &QStackedBarSeries::hovered, chart, [bars, history](bool on, int index) {
        if (on && index >= 0 && index < bars.bars.size())
            QToolTip::showText(QCursor::pos(), barText(bars, history, index));
        else
            QToolTip::hideText();
    });

    auto *dates = new QCategoryAxis;
    dates->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dates->setRange(-0.5, double(bars.bars.size()) - 0.5);
    dates->setTitleText(bars.grouped() ? QStringLiteral("Date du début de la période")
                                       : QStringLiteral("Date de la partie"));
    chart->addAxis(dates, Qt::AlignBottom);
    series->attachAxis(dates);
    levels->attachAxis(dates);

    auto *counts = new QValueAxis;
    counts->setLabelFormat(QStringLiteral("%d"));
    counts->setTitleText(barAxisTitle(bars));
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);

    auto *levelAxis = new QValueAxis;
    levelAxis->setLabelFormat(QStringLiteral("%d"));
    levelAxis->setTitleText(QStringLiteral("Niveau"));
    // No axis line: its ticks, right beside the labels, read as minus signs.
    levelAxis->setLineVisible(false);
    levelAxis->setLabelsColor(levels->pen().color());
    chart->addAxis(levelAxis, Qt::AlignRight);
    levels->attachAxis(levelAxis);

    chart->legend()->setAlignment(Qt::AlignBottom);
    fitAxes(chart, bars);
}

namespace {

// The axis from floor to at least top in steps of 1, 2 or 5 times a power
// of ten (at least minStep), with at most maxSteps steps: whole numbers
// only, and never more labels than the axis's length holds.
void setSteps(QValueAxis *axis, int floor, double top, int minStep, int maxSteps)
{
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
    if (axis->min() != floor || axis->max() != floor + steps * step || axis->tickCount() != steps + 1) {
        axis->setRange(floor, floor + steps * step);
        axis->setTickCount(steps + 1);
    }
}

} // namespace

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
    double most = 0;
    for (const Bar &bar : bars.bars)
        most = std::max(most, bars.grouped() ? double(bar.rounds) : bar.points);
    int highest = 1, lowest = 1;
    for (const QPointF &p : bars.levelLine) {
        highest = std::max(highest, int(p.y()));
        lowest = std::min(lowest, int(p.y()));
    }
    for (QAbstractAxis *axis : chart->axes(Qt::Vertical)) {
        auto *values = qobject_cast<QValueAxis *>(axis);
        if (!values)
            continue;
        if (values->alignment() == Qt::AlignLeft)   // points (at least 10 shown) or rounds
            setSteps(values, 0, bars.grouped() ? std::max(1.0, most) : std::max(10.0, most), bars.grouped() ? 1 : 5, maxSteps);
        else   // levels, one above the highest
            setSteps(values, std::min(0, lowest - 1), highest + 1, 1, maxSteps);
    }

    // Along the bottom: each label is given the room between it and the
    // next one, its width and a gap, counted in bars. Before the first
    // layout, a dozen labels.
    const double barWidth = plot.width() > 0 ? plot.width() / bars.bars.size() : 0;
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("00/00/00")) + 16;
    const double spacing = barWidth > 0 ? std::ceil(labelWidth / barWidth) : double((bars.bars.size() + 11) / 12);
    QStringList labels;
    QList<double> places;
    double last = -spacing;
    for (qsizetype i = 0; i < bars.bars.size(); ++i) {
        const QString label = shortDate(bars.bars[i].first);
        // A new day only (rounds of one day share a label), with room left
        // before the next label and before the plot's right end.
        if (i - last < spacing || labels.contains(label))
            continue;
        if (barWidth > 0 && i > 0 && (double(bars.bars.size()) - 0.5 - i) * barWidth < labelWidth / 2)
            break;
        labels.append(label);
        places.append(double(i));
        last = double(i);
    }
    if (dates->categoriesLabels() == labels)
        return;
    for (const QString &label : dates->categoriesLabels())
        dates->remove(label);
    for (qsizetype i = 0; i < labels.size(); ++i)
        dates->append(labels[i], places[i]);
}

// ---- The window ----

void FollowUpWindow::setPathChooser(PathChooser chooser)
{
    pathChooser() = std::move(chooser);
}

FollowUpWindow::FollowUpWindow(const QByteArray &nativeFolder, QWidget *parent) : QDialog(parent)
{
    ClassReading reading = readClass(nativeFolder);
    m_rows = std::move(reading.rows);
    m_folderProblem = std::move(reading.problem);

    setObjectName(QStringLiteral("FollowUpWindow"));
    setWindowTitle(QStringLiteral("Suivi des élèves"));
    // A normal window of its own: title bar, minimise, maximise, resizable.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(true);

    m_model = new ClassModel(m_rows, this);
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
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    // The figures share the width; a reason too long for its cell is elided
    // there and shown whole as the cell's tooltip.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setMinimumSectionSize(60);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(Name, Qt::AscendingOrder);
    m_table->setMinimumHeight(120);
    m_table->setAccessibleName(QStringLiteral("Tableau de la classe"));
    // A new order is read from its first row.
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, m_table, &QTableView::scrollToTop);

    m_chart = newChart();
    m_chartView = new QChartView(m_chart);
    m_chartView->setObjectName(QStringLiteral("childChart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(220);
    m_chartView->setAccessibleName(QStringLiteral("Graphique des progrès de l'élève"));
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
    m_chartArea = new QStackedWidget;
    m_chartArea->addWidget(m_noRound);
    m_chartArea->addWidget(m_chartPage);
    if (!m_folderProblem.isEmpty())
        m_noRound->setText(m_folderProblem);
    else if (m_rows.isEmpty())
        m_noRound->setText(QStringLiteral("Aucun élève n'est inscrit pour l'instant dans le dossier « %1 ».")
                               .arg(QFile::decodeName(nativeFolder)));
    else
        m_noRound->setText(QStringLiteral("Choisissez un élève dans le tableau pour voir ses progrès."));

    m_splitter = new QSplitter(Qt::Vertical);
    m_splitter->addWidget(m_table);
    m_splitter->addWidget(m_chartArea);
    m_splitter->setChildrenCollapsible(false);

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_export = new QPushButton(QStringLiteral("Exporter…"));
    m_export->setObjectName(QStringLiteral("exportButton"));
    m_export->setEnabled(!m_rows.isEmpty());
    m_close = new QPushButton(QStringLiteral("Fermer"));
    m_close->setObjectName(QStringLiteral("closeButton"));
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_export, &QPushButton::clicked, this, &FollowUpWindow::exportChosen);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_export);
    buttons->addWidget(m_close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_splitter, 1);
    layout->addLayout(buttons);

    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                showChild(current.isValid() ? m_proxy->mapToSource(current).row() : -1);
            });
    fitToScreen();
}

FollowUpWindow::~FollowUpWindow() = default;

void FollowUpWindow::fitToScreen()
{
    QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen *screen = over ? over->screen() : this->screen();
    if (!screen)
        return;
    // The frame, title bar included, stays on the screen's free area (what
    // panels leave): on a netbook's 1024 × 600 the window is made smaller
    // rather than its buttons pushed off the screen.
    const QRect free = screen->availableGeometry();
    const QSize room = free.size().shrunkBy(frameAllowance);
    const QSize size = preferredSize.boundedTo(room).expandedTo(minimumSizeHint().boundedTo(room));
    resize(size);
    QRect frame(QPoint(), size.grownBy(frameAllowance));
    frame.moveCenter(over ? over->frameGeometry().center() : free.center());
    frame.moveLeft(std::max(free.left(), std::min(frame.left(), free.right() + 1 - frame.width())));
    frame.moveTop(std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - frame.height())));
    // move() places a window's frame, not its inside.
    move(frame.topLeft());
}

void FollowUpWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_shared)
        return;
    m_shared = true;
    // The table takes the rows it needs, up to 40 % of the height; the chart
    // keeps the rest.
    const int total = m_splitter->height() - m_splitter->handleWidth();
    const int needed = m_table->horizontalHeader()->sizeHint().height() + 2 * m_table->frameWidth()
                       + int(m_rows.size()) * m_table->verticalHeader()->defaultSectionSize();
    const int table = std::max(m_table->minimumHeight(), std::min(needed, total * 2 / 5));
    m_splitter->setSizes({table, std::max(0, total - table)});
}

void FollowUpWindow::selectPlayer(int row)
{
    const QModelIndex index = m_proxy->mapFromSource(m_model->index(row, Name));
    m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                          | QItemSelectionModel::Rows);
}

void FollowUpWindow::showChild(int row)
{
    m_selected = row;
    if (row < 0) {
        m_noRound->setText(QStringLiteral("Choisissez un élève dans le tableau pour voir ses progrès."));
        m_chartArea->setCurrentWidget(m_noRound);
        return;
    }
    const PlayerRow &player = m_rows[row];
    const History &h = player.history;
    if (!h.readable) {
        m_noRound->setText(QStringLiteral("Le fichier de %1 ne peut pas être lu.\n%2").arg(player.name, h.reason));
        m_chartArea->setCurrentWidget(m_noRound);
        return;
    }
    QStringList notices;
    if (!h.levelKnown)
        notices << QStringLiteral("Le niveau de %1 ne peut pas être lu dans son fichier (%2).")
                       .arg(player.name, lowerFirst(h.reason));
    if (h.rounds.isEmpty()) {
        notices << QStringLiteral("%1 n'a pas encore joué de partie.").arg(player.name);
        m_noRound->setText(notices.join(u'\n'));
        m_chartArea->setCurrentWidget(m_noRound);
        return;
    }
    if (!h.levelKnown)
        notices.last() += QStringLiteral(" Ses parties sont montrées ci-dessous.");
    if (h.skipped > 0)
        notices << skippedText(h.skipped);
    m_notice->setText(notices.join(u'\n'));
    m_notice->setVisible(!notices.isEmpty());
    m_bars = chartOf(h.rounds);
    fillChart(m_chart, player.name, h, m_bars);
    m_chartArea->setCurrentWidget(m_chartPage);
}

void FollowUpWindow::exportChosen()
{
    QStringList filters{csvFilter};
    if (m_selected >= 0 && !m_rows[m_selected].history.rounds.isEmpty())
        filters.append(pdfFilter);
    const Choice choice = pathChooser() ? pathChooser()(this, filters) : askPath(this, filters);
    if (choice.path.isEmpty())
        return;
    // A name ending in ".pdf" or ".csv" says what it wants, whatever the
    // filter; otherwise the filter chosen decides.
    // A PDF asked for without a child's chart to put in it writes nothing:
    // never the class's CSV under a ".pdf" name.
    const QString suffix = QFileInfo(choice.path).suffix().toLower();
    const bool pdf = suffix == u"pdf" || (suffix != u"csv" && choice.filter == pdfFilter);
    if (pdf)
        exportChildPdf(choice.path);
    else
        exportClassCsv(choice.path);
}

namespace {

// what: "le tableau de la classe", "le graphique de Zoé".
bool writeExport(const QString &path, const QByteArray &bytes, QLabel *status, const QString &what)
{
    try {
        writeExportFile(path, bytes);
    } catch (const Failure &failure) {
        status->setText(QStringLiteral("Impossible d'enregistrer %1 dans %2.").arg(what, failure.text()));
        return false;
    }
    QString done = what;
    done[0] = done[0].toUpper();
    status->setText(QStringLiteral("%1 est enregistré dans « %2 ».").arg(done, path));
    return true;
}

// The table of the PDF: its headings and rows, each column as wide as its
// widest text.
struct PdfTable
{
    QStringList headings;
    QList<QStringList> rows;
    QList<double> widths;   // set by measure
};

void measure(PdfTable &table, const QFont &font, QPaintDevice *device, double width)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF plain(font, device), heading(bold, device);
    const double padding = 10;
    table.widths.clear();
    for (qsizetype c = 0; c < table.headings.size(); ++c)
        table.widths.append(heading.horizontalAdvance(table.headings[c]) + padding);
    for (const QStringList &row : table.rows)
        for (qsizetype c = 0; c < row.size(); ++c)
            table.widths[c] = std::max(table.widths[c], plain.horizontalAdvance(row[c]) + padding);
    // What is left of the page's width goes to every column alike.
    double used = 0;
    for (double w : table.widths)
        used += w;
    const double extra = (width - used) / table.widths.size();
    for (double &w : table.widths)
        w += extra;
}

} // namespace

bool FollowUpWindow::exportClassCsv(const QString &path)
{
    return writeExport(path, classCsv(m_rows), m_status, QStringLiteral("le tableau de la classe"));
}

bool FollowUpWindow::exportChildPdf(const QString &path)
{
    if (m_selected < 0 || m_rows[m_selected].history.rounds.isEmpty()) {
        m_status->setText(QStringLiteral("Choisissez d'abord un élève qui a joué."));
        return false;
    }
    const PlayerRow &player = m_rows[m_selected];
    const History &h = player.history;
    const QLocale fr(QLocale::French);
    const QString exported = fr.toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));

    PdfTable table;
    if (!m_bars.grouped()) {
        table.headings = {QStringLiteral("Date"), QStringLiteral("Niveau"), QStringLiteral("Nombres"),
                          QStringLiteral("Points")};
        for (const RoundRecord &r : h.rounds)
            table.rows.append({longDate(r.date), QString::number(r.level),
                               QStringLiteral("%1 à %2").arg(r.nombreMin).arg(r.nombreMax), QString::number(r.points)});
    } else {
        table.headings = {QStringLiteral("Période"), QStringLiteral("Parties"), QStringLiteral("Réussies"),
                          QStringLiteral("Moyenne"), QStringLiteral("Meilleurs points"),
                          QStringLiteral("Niveau à la fin")};
        for (const Bar &bar : m_bars.bars)
            table.rows.append({bar.first == bar.last ? longDate(bar.first)
                                                     : longDate(bar.first) + QStringLiteral(" – ") + longDate(bar.last),
                               french(bar.rounds), french(bar.passedRounds), fr.toString(bar.points, 'f', 1),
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
        writer.setTitle(QStringLiteral("Suivi de %1").arg(player.name));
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
        const double chartHeight = width * 420.0 / 720.0;
        QStringList summary{QStringLiteral("Exporté le %1 · %2 · %3 partie(s), %4 réussie(s)")
                                .arg(exported,
                                     h.levelKnown ? QStringLiteral("niveau actuel %1").arg(h.level)
                                                  : QStringLiteral("niveau actuel inconnu"),
                                     french(h.rounds.size()), french(h.passedCount()))};
        if (!h.levelKnown)
            summary << QStringLiteral("Le niveau ne peut pas être lu dans le fichier (%1).").arg(lowerFirst(h.reason));
        if (h.skipped > 0)
            summary << skippedText(h.skipped);
        const double firstHeader = 30 + 16 * summary.size() + 8 + chartHeight + 14;
        const auto rowsOn = [&](double top) { return std::max(1, int((page.height() - footerHeight - top) / rowHeight) - 1); };
        const int firstRows = rowsOn(firstHeader), nextRows = rowsOn(nextHeader);
        const int rest = std::max<qsizetype>(0, table.rows.size() - firstRows);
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
                             QStringLiteral("Calimbra · suivi de %1 · exporté le %2").arg(player.name, exported));
            painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                             QStringLiteral("Page %1 sur %2").arg(number).arg(pages));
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
        drawTitle(QStringLiteral("Suivi de %1").arg(player.name), 18, 28);
        double y = 30;
        painter.setFont(font);
        for (qsizetype i = 0; i < summary.size(); ++i) {
            painter.setPen(i > 0 && !h.levelKnown && i == 1 ? QColor(0xb0, 0x00, 0x00) : QColor(Qt::black));
            painter.drawText(QRectF(0, y, width, 16), Qt::AlignLeft | Qt::AlignVCenter, summary[i]);
            y += 16;
        }
        painter.setPen(Qt::black);
        y += 8;

        // The chart, drawn as vectors from a view of the export's own size,
        // its date labels placed for that size.
        QChart *chart = newChart();
        fillChart(chart, player.name, h, m_bars);
        QChartView view(chart);
        view.setRenderHint(QPainter::Antialiasing);
        view.resize(720, 420);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        fitAxes(chart, m_bars);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        view.render(&painter, QRectF(0, y, width, chartHeight), view.viewport()->rect());
        y = firstHeader;

        int number = 1;
        drawRow(table.headings, y, true);
        y += rowHeight;
        int onPage = 0;
        for (const QStringList &row : table.rows) {
            if (onPage == (number == 1 ? firstRows : nextRows)) {
                drawFooter(number);
                writer.newPage();
                ++number;
                drawTitle(QStringLiteral("Suivi de %1 (suite)").arg(player.name), 12, 20);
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
    return writeExport(path, pdf, m_status, QStringLiteral("le graphique de %1").arg(player.name));
}

} // namespace calimbra::followup
