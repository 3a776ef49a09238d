#include "forms/widgets/DensityRescale.h"

#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
constexpr int LayoutDensity = 96;
constexpr int LayoutTextHeight = 13;

int Scale(int value, double ratio)
{
    return static_cast<int>(std::lround(value * ratio));
}

// The font's size, pixel or point, times the ratio, rounded; at least 1.
QFont ScaledFont(QFont font, double ratio)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, Scale(font.pixelSize(), ratio)));
    else if (font.pointSizeF() > 0)
        font.setPointSize(std::max(1, static_cast<int>(std::lround(font.pointSizeF() * ratio))));
    return font;
}

bool LayoutHolds(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        if (item->layout() && LayoutHolds(item->layout(), widget))
            return true;
    }
    return false;
}

// Only the children of plain containers are laid out by the windows themselves; the inner parts of a list, an
// edit field or a page control are placed by their owner and must not be touched.
bool IsContainer(const QWidget* widget)
{
    const QMetaObject* type = widget->metaObject();
    return widget->property("fixedPixelLayout").toBool() || type == &QWidget::staticMetaObject ||
           type == &QFrame::staticMetaObject || qobject_cast<const QGroupBox*>(widget) ||
           qobject_cast<const QDialog*>(widget) || qobject_cast<const QMainWindow*>(widget);
}

bool HasOwnFontSize(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_SetFont) && (widget->font().resolveMask() & QFont::SizeResolved);
}

// Scales what the window's layout gives in pixels: the geometry of every control no layout places, and every
// font size of its own. Parents come before their children, so inherited sizes are scaled once only.
void ScaleContents(QWidget* parent, double geometryRatio, double fontRatio)
{
    const bool placesChildren = IsContainer(parent);
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        if (placesChildren && !(parent->layout() && LayoutHolds(parent->layout(), child))) {
            const QRect r = child->geometry();
            child->setGeometry(Scale(r.left(), geometryRatio), Scale(r.top(), geometryRatio),
                               Scale(r.width(), geometryRatio), Scale(r.height(), geometryRatio));
        }
        if (HasOwnFontSize(child))
            child->setFont(ScaledFont(child->font(), fontRatio));
        ScaleContents(child, geometryRatio, fontRatio);
    }
}
} // namespace

int ScreenDensity(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : LayoutDensity;
}

void ApplyDensityRescale(QWidget* window)
{
    RescaleToDensity(window, ScreenDensity(window));
}

void ApplyDensityRescaleFollowingTextSize(QWidget* window)
{
    RescaleToDensity(window, ScreenDensity(window), true);
}

void RescaleToDensity(QWidget* window, int density, bool followsTextSize)
{
    if (density == LayoutDensity || density <= 0)
        return;
    if (followsTextSize) {
        const QFont enlarged = ScaledFont(window->font(), double(density) / LayoutDensity);
        window->setFont(enlarged);
        const double controlRatio = double(QFontInfo(enlarged).pixelSize()) / LayoutTextHeight;
        ScaleContents(window, controlRatio, 1.0);
    }
    const double ratio = double(LayoutDensity) / density;
    window->setFont(ScaledFont(window->font(), ratio));
    ScaleContents(window, ratio, ratio);
}
