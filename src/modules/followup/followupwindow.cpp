// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/followup/followupwindow.h"

#include "core/players/playerstore.h"

#include <QAbstractTableModel>
#include <QBarSet>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QTableView>
#include <QTextOption>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace calimbra::followup {

namespace {

enum Column { Name, Level, Rounds, LastDate, LastPoints, Best, Passed, ColumnCount };

// Sorting goes by this role: numbers as numbers, dates as days, and the
// roster's own order for names; a broken file sorts before every figure.
constexpr int sortKeyRole = Qt::UserRole;

QString shortDate(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yy"));
}

QString longDate(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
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
        if (role == Qt::ToolTipRole) {
            if (!h.readable)
                return h.reason;
            if (h.skipped > 0)
                return QStringLiteral("%1 ligne(s) du fichier ne sont pas des résultats et ne sont pas comptées.")
                    .arg(h.skipped);
            return {};
        }
        if (role == Qt::TextAlignmentRole)
            return column == Name || (!h.readable && column == Level) ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                                      : QVariant(Qt::AlignCenter);
        if (role == Qt::ForegroundRole && !h.readable && column == Level)
            return QColor(0xb0, 0x00, 0x00);
        if (role != Qt::DisplayRole && role != sortKeyRole)
            return {};
        const bool sorting = role == sortKeyRole;
        if (column == Name)
            return sorting ? QVariant(index.row()) : QVariant(row.name);
        if (!h.readable) {
            if (sorting)
                return -1.0;
            return column == Level ? QVariant(h.reason) : QVariant();
        }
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
    QString title = QStringLiteral("%1 — %2 partie%3")
                        .arg(name, QLocale(QLocale::French).toString(rounds), rounds > 1 ? QStringLiteral("s") : QString());
    if (!groupingText(bars).isEmpty())
        title += QStringLiteral(" (") + groupingText(bars) + u')';
    chart->setTitle(title);
    if (bars.bars.isEmpty())
        return;

    auto *passed = new QBarSet(QStringLiteral("10 points ou plus"));
    auto *notPassed = new QBarSet(QStringLiteral("moins de 10 points"));
    passed->setColor(passedColour);
    passed->setBorderColor(passedColour.darker(130));
    notPassed->setColor(notPassedColour);
    notPassed->setBorderColor(notPassedColour.darker(130));
    auto *levels = new QLineSeries;
    levels->setName(QStringLiteral("Niveau"));
    levels->setPen(QPen(QColor(0x30, 0x40, 0xa0), 2.5));
    QList<qreal> passedValues, notPassedValues;
    QList<QPointF> steps;
    passedValues.reserve(bars.bars.size());
    notPassedValues.reserve(bars.bars.size());
    steps.reserve(2 * bars.bars.size());
    double most = 10;
    int highestLevel = 1, lowestLevel = 1;
    for (qsizetype i = 0; i < bars.bars.size(); ++i) {
        const Bar &bar = bars.bars[i];
        passedValues.append(bar.passed() ? bar.points : 0.0);
        notPassedValues.append(bar.passed() ? 0.0 : bar.points);
        steps.append({double(i) - 0.5, double(bar.level)});
        steps.append({double(i) + 0.5, double(bar.level)});
        most = std::max(most, bar.points);
        highestLevel = std::max(highestLevel, bar.level);
        lowestLevel = std::min(lowestLevel, bar.level);
    }
    passed->append(passedValues);
    notPassed->append(notPassedValues);
    levels->replace(steps);

    auto *series = new QStackedBarSeries;
    series->append(passed);
    series->append(notPassed);
    series->setBarWidth(bars.bars.size() > 60 ? 1.0 : 0.7);
    chart->addSeries(series);
    chart->addSeries(levels);

    // The dates along the bottom: at most a dozen, each at its bar's place.
    auto *dates = new QCategoryAxis;
    dates->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dates->setRange(-0.5, double(bars.bars.size()) - 0.5);
    const qsizetype step = std::max<qsizetype>(1, (bars.bars.size() + 11) / 12);
    for (qsizetype i = 0; i < bars.bars.size(); i += step) {
        const QString label = shortDate(bars.bars[i].first);
        if (!dates->categoriesLabels().contains(label))
            dates->append(label, double(i));
    }
    dates->setTitleText(bars.grouping == Grouping::Round ? QStringLiteral("Date de la partie")
                                                         : QStringLiteral("Date du début de la période"));
    chart->addAxis(dates, Qt::AlignBottom);
    series->attachAxis(dates);
    levels->attachAxis(dates);

    auto *points = new QValueAxis;
    // Ticks every 5 points (every 10 past 50), on whole numbers.
    const int pointsStep = most > 50 ? 10 : 5;
    const int pointsTop = int(std::ceil(most / pointsStep)) * pointsStep;
    points->setRange(0, pointsTop);
    points->setTickCount(pointsTop / pointsStep + 1);
    points->setLabelFormat(QStringLiteral("%d"));
    points->setTitleText(QStringLiteral("Points"));
    chart->addAxis(points, Qt::AlignLeft);
    series->attachAxis(points);

    auto *levelAxis = new QValueAxis;
    levelAxis->setLabelFormat(QStringLiteral("%d"));
    // Whole levels only: a tick per level up to 10 levels shown, else fewer.
    const int levelFloor = std::min(0, lowestLevel - 1);
    const int levelSpan = highestLevel + 1 - levelFloor;
    int levelStep = 1;
    while (levelSpan / levelStep > 10)
        ++levelStep;
    levelAxis->setRange(levelFloor, levelFloor + ((levelSpan + levelStep - 1) / levelStep) * levelStep);
    levelAxis->setTickCount((levelSpan + levelStep - 1) / levelStep + 1);
    levelAxis->setTitleText(QStringLiteral("Niveau"));
    levelAxis->setLinePenColor(levels->pen().color());
    levelAxis->setLabelsColor(levels->pen().color());
    chart->addAxis(levelAxis, Qt::AlignRight);
    levels->attachAxis(levelAxis);

    chart->legend()->setAlignment(Qt::AlignBottom);
}

// ---- The window ----

void FollowUpWindow::setPathChooser(PathChooser chooser)
{
    pathChooser() = std::move(chooser);
}

FollowUpWindow::FollowUpWindow(const QByteArray &nativeFolder, QWidget *parent)
    : QDialog(parent), m_rows(readClass(nativeFolder))
{
    setObjectName(QStringLiteral("FollowUpWindow"));
    setWindowTitle(QStringLiteral("Suivi des élèves"));
    // A normal window of its own: title bar, minimise, maximise, resizable.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(true);
    resize(960, 700);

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
    // The figures share the width; a reason too long for its cell is elided
    // there and shown whole as the cell's tooltip.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setMinimumSectionSize(60);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(Name, Qt::AscendingOrder);
    m_table->setAccessibleName(QStringLiteral("Tableau de la classe"));

    m_chart = new QChart;
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chartView = new QChartView(m_chart);
    m_chartView->setObjectName(QStringLiteral("childChart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(260);
    m_chartView->setAccessibleName(QStringLiteral("Graphique des progrès de l'élève"));
    m_noRound = new QLabel;
    m_noRound->setObjectName(QStringLiteral("noRound"));
    m_noRound->setAlignment(Qt::AlignCenter);
    m_noRound->setWordWrap(true);
    m_chartArea = new QStackedWidget;
    m_chartArea->addWidget(m_noRound);
    m_chartArea->addWidget(m_chartView);
    m_noRound->setText(m_rows.isEmpty() ? QStringLiteral("Aucun élève n'est inscrit pour l'instant.")
                                        : QStringLiteral("Choisissez un élève dans le tableau pour voir ses progrès."));

    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_table);
    splitter->addWidget(m_chartArea);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_export = new QPushButton(QStringLiteral("Exporter…"));
    m_export->setObjectName(QStringLiteral("exportButton"));
    m_export->setEnabled(!m_rows.isEmpty());
    auto *close = new QPushButton(QStringLiteral("Fermer"));
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_export, &QPushButton::clicked, this, &FollowUpWindow::exportChosen);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_export);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                showChild(current.isValid() ? m_proxy->mapToSource(current).row() : -1);
            });
}

FollowUpWindow::~FollowUpWindow() = default;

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
    if (!player.history.readable) {
        m_noRound->setText(QStringLiteral("Le fichier de %1 ne peut pas être lu.\n%2")
                               .arg(player.name, player.history.reason));
        m_chartArea->setCurrentWidget(m_noRound);
        return;
    }
    if (player.history.rounds.isEmpty()) {
        m_noRound->setText(QStringLiteral("%1 n'a pas encore joué de partie.").arg(player.name));
        m_chartArea->setCurrentWidget(m_noRound);
        return;
    }
    m_bars = chartOf(player.history.rounds);
    fillChart(m_chart, player.name, player.history, m_bars);
    m_chartArea->setCurrentWidget(m_chartView);
}

void FollowUpWindow::exportChosen()
{
    QStringList filters{csvFilter};
    if (m_selected >= 0 && m_rows[m_selected].history.readable && !m_rows[m_selected].history.rounds.isEmpty())
        filters.append(pdfFilter);
    const Choice choice = pathChooser() ? pathChooser()(this, filters) : askPath(this, filters);
    if (choice.path.isEmpty())
        return;
    // A name ending in ".pdf" or ".csv" says what it wants, whatever the
    // filter; otherwise the filter chosen decides.
    const QString suffix = QFileInfo(choice.path).suffix().toLower();
    const bool pdf = suffix == u"pdf" || (suffix != u"csv" && choice.filter == pdfFilter);
    if (pdf && filters.contains(pdfFilter))
        exportChildPdf(choice.path);
    else
        exportClassCsv(choice.path);
}

namespace {

bool writeExport(const QString &path, const QByteArray &bytes, QLabel *status, const QString &what)
{
    try {
        writeFileSafely(path, bytes);
    } catch (const std::exception &e) {
        status->setText(QStringLiteral("Impossible d'enregistrer %1 : %2").arg(what, QString::fromUtf8(e.what())));
        return false;
    }
    status->setText(QStringLiteral("%1 enregistré dans %2").arg(what, path));
    return true;
}

} // namespace

bool FollowUpWindow::exportClassCsv(const QString &path)
{
    return writeExport(path, classCsv(m_rows), m_status, QStringLiteral("Tableau de la classe"));
}

bool FollowUpWindow::exportChildPdf(const QString &path)
{
    if (m_selected < 0 || m_rows[m_selected].history.rounds.isEmpty()) {
        m_status->setText(QStringLiteral("Choisissez d'abord un élève qui a joué."));
        return false;
    }
    const PlayerRow &player = m_rows[m_selected];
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
        double y = 0;

        QFont font = painter.font();
        font.setPointSizeF(18);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRectF(0, y, width, 28), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Suivi de %1").arg(player.name));
        y += 30;
        font.setPointSizeF(10);
        font.setBold(false);
        painter.setFont(font);
        painter.drawText(QRectF(0, y, width, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Exporté le %1 · niveau actuel %2 · %3 partie(s), %4 réussie(s)")
                             .arg(QLocale(QLocale::French).toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy")))
                             .arg(player.history.level)
                             .arg(QLocale(QLocale::French).toString(player.history.rounds.size()),
                                  QLocale(QLocale::French).toString(player.history.passedCount())));
        y += 24;

        // The chart, drawn as vectors from a view of the export's own size.
        QChart *chart = new QChart;
        chart->setAnimationOptions(QChart::NoAnimation);
        fillChart(chart, player.name, player.history, m_bars);
        QChartView view(chart);
        view.setRenderHint(QPainter::Antialiasing);
        view.resize(720, 420);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        const double chartHeight = width * 420.0 / 720.0;
        view.render(&painter, QRectF(0, y, width, chartHeight), view.viewport()->rect());
        y += chartHeight + 14;

        // The rounds (or the chart's periods) as a table, over as many pages
        // as they need.
        const bool perRound = m_bars.grouping == Grouping::Round;
        const QStringList headings = perRound
            ? QStringList{QStringLiteral("Date"), QStringLiteral("Niveau"), QStringLiteral("Nombres"),
                          QStringLiteral("Points")}
            : QStringList{QStringLiteral("Période"), QStringLiteral("Parties"), QStringLiteral("Moyenne"),
                          QStringLiteral("Meilleurs points"), QStringLiteral("Niveau")};
        const double rowHeight = 15;
        // The period (two dates) takes twice a figure's width.
        const double firstShare = perRound ? 1.0 : 2.0;
        const double columnWidth = width / (headings.size() - 1 + firstShare);
        const auto columnLeft = [&](int c) { return c == 0 ? 0.0 : (firstShare + c - 1) * columnWidth; };
        const auto columnSpan = [&](int c) { return c == 0 ? firstShare * columnWidth : columnWidth; };
        auto drawRow = [&](const QStringList &cells, bool heading) {
            if (y + rowHeight > page.height()) {
                writer.newPage();
                y = 0;
            }
            QFont f = painter.font();
            f.setBold(heading);
            painter.setFont(f);
            if (heading)
                painter.fillRect(QRectF(0, y, width, rowHeight), QColor(0xe8, 0xe8, 0xe8));
            for (int c = 0; c < cells.size(); ++c)
                painter.drawText(QRectF(columnLeft(c) + 4, y, columnSpan(c) - 8, rowHeight),
                                 Qt::AlignLeft | Qt::AlignVCenter, cells[c]);
            y += rowHeight;
        };
        drawRow(headings, true);
        if (perRound) {
            for (const RoundRecord &r : player.history.rounds)
                drawRow({longDate(r.date), QString::number(r.level),
                         QStringLiteral("%1 à %2").arg(r.nombreMin).arg(r.nombreMax), QString::number(r.points)},
                        false);
        } else {
            for (const Bar &bar : m_bars.bars)
                drawRow({bar.first == bar.last ? longDate(bar.first)
                                               : longDate(bar.first) + QStringLiteral(" – ") + longDate(bar.last),
                         QString::number(bar.rounds), QLocale(QLocale::French).toString(bar.points, 'f', 1),
                         QString::number(bar.best), QString::number(bar.level)},
                        false);
        }
        painter.end();
    }
    return writeExport(path, pdf, m_status, QStringLiteral("Graphique de %1").arg(player.name));
}

} // namespace calimbra::followup
