#pragma once
// The chart's colours: one colour per activity from a palette that colour-blind readers can tell apart (the
// Okabe-Ito colours, without their black so that the bars stay visible on a dark window), a neutral grey for
// "Other", and the text and lines in the colours of the window or of paper.
#include <QColor>
#include <cstddef>

class QPalette;

// The colour of a stacked series; series beyond the palette are "Other".
QColor ChartSeriesColour(std::size_t series);

struct ChartInk
{
    QColor background;
    QColor text;
    QColor grid; // the axis's lines, fainter than the text
};

// The window's colours, light or dark theme alike.
ChartInk ScreenChartInk(const QPalette& palette);
// Black on white, for printers and files.
ChartInk PaperChartInk();
