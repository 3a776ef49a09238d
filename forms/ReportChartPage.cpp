/*
 * Builds the chart page as a vertical splitter, with the scrolled chart canvas above the values
 * table. ShowChart gives the canvas and the model the same raw pointer and keeps the shared_ptr
 * that owns the chart, so the chart lives as long as the page shows it. The destructor takes the
 * pointer from both before chart_ releases it.
 */
#include "forms/ReportChartPage.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "forms/ReportChartCanvas.h"
#include "forms/ReportChartValues.h"
#include "forms/TextContexts.h"

ReportChartPage::ReportChartPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbshtChart"));
    auto* layout = new QVBoxLayout(this);
    // Without margins, the splitter fills the whole page.
    layout->setContentsMargins(0, 0, 0, 0);
    splChart = new QSplitter(Qt::Vertical, this);
    splChart->setObjectName(QStringLiteral("splChart"));
    // Neither pane can be dragged down to nothing.
    splChart->setChildrenCollapsible(false);
    layout->addWidget(splChart);

    scrlChart = new QScrollArea(splChart);
    scrlChart->setObjectName(QStringLiteral("scrlChart"));
    scrlChart->setAccessibleName(ReportChartText::tr("Chart"));
    // The canvas takes the viewport's width, so only its height scrolls.
    scrlChart->setWidgetResizable(true);
    // Always there, so that the chart's width, and with it its height, does not change as the bar comes and goes.
    scrlChart->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrlChart->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pbChart = new ReportChartCanvas;
    scrlChart->setWidget(pbChart);

    // The page owns the model through Qt's parent, so the model does not depend on the table's
    // lifetime.
    values_ = new ReportChartValues(this);
    tblChartValues = new QTableView(splChart);
    tblChartValues->setObjectName(QStringLiteral("tblChartValues"));
    tblChartValues->setAccessibleName(ReportChartText::tr("Chart values"));
    tblChartValues->setModel(values_);
    tblChartValues->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblChartValues->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblChartValues->setWordWrap(false);
    tblChartValues->verticalHeader()->setVisible(false);
    // Rows are 6 pixels taller than the font's height.
    tblChartValues->verticalHeader()->setDefaultSectionSize(tblChartValues->fontMetrics().height() + 6);
    tblChartValues->horizontalHeader()->setStretchLastSection(true);
    tblChartValues->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    splChart->addWidget(scrlChart);
    splChart->addWidget(tblChartValues);
    // Later resizes are shared three to one, so the chart takes three of every four pixels gained
    // or lost.
    splChart->setStretchFactor(0, 3);
    splChart->setStretchFactor(1, 1);
}

void ReportChartPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The chart gets three quarters of the page the first time; after that the user's division stays.
    if (!sized_ && splChart->height() > 0) {
        sized_ = true;
        splChart->setSizes({splChart->height() * 3 / 4, splChart->height() / 4});
    }
}

ReportChartPage::~ReportChartPage()
{
    // The canvas and the table read the chart: let go of it before it goes.
    values_->SetChart(nullptr);
    pbChart->SetChart(nullptr);
}

void ReportChartPage::ShowChart(std::shared_ptr<const ReportChartData> chart)
{
    // The views get the new pointer before chart_ lets go of the old chart, so neither is left
    // pointing at a chart that has been freed.
    values_->SetChart(chart.get());
    pbChart->SetChart(chart.get());
    chart_ = std::move(chart);
    // Widths are set only when there are rows. The first column fits the text "Per activity" plus
    // 16 pixels.
    if (chart_ && !chart_->Empty()) {
        const QFontMetrics metrics(tblChartValues->font());
        tblChartValues->setColumnWidth(ReportChartValues::ChartColumn,
                                       metrics.horizontalAdvance(ReportChartText::tr("Per activity")) + 16);
        tblChartValues->setColumnWidth(ReportChartValues::ActivityColumn, 180);
        tblChartValues->setColumnWidth(ReportChartValues::PeriodColumn, 170);
        tblChartValues->setColumnWidth(ReportChartValues::TimeColumn, 70);
    }
}
