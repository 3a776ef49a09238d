/*
 * Gives each series its colour by index from a fixed palette, with one grey for every index past
 * the palette, and builds the two ink sets. Paper uses fixed colours. The screen takes the
 * palette's base and text colours and blends the grid between them.
 */
#include "forms/ReportChartInk.h"

#include <QPalette>
#include <array>

#include "report/ReportChartData.h"

namespace {

constexpr std::array<QRgb, kChartColourCount> kOkabeIto{
    0xE69F00, // orange
    0x56B4E9, // sky blue
    0x009E73, // bluish green
    0xF0E442, // yellow
    0x0072B2, // blue
    0xD55E00, // vermillion
    0xCC79A7, // reddish purple
};
constexpr QRgb kOtherGrey = 0x999999;

// Blends each channel linearly: a share of 0 gives from, and a share of 1 gives to.
QColor Between(const QColor& from, const QColor& to, double share)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

QColor ChartSeriesColour(std::size_t series)
{
    return QColor(series < kOkabeIto.size() ? kOkabeIto[series] : kOtherGrey);
}

ChartInk ScreenChartInk(const QPalette& palette)
{
    const QColor background = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // The grid lies 30% of the way from background to text, so it stays fainter than the text on
    // light and dark themes alike.
    return {background, text, Between(background, text, 0.3)};
}

ChartInk PaperChartInk()
{
    return {Qt::white, Qt::black, QColor(0xB0, 0xB0, 0xB0)};
}
