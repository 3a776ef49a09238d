/*
 * Lays out range buttons in a grid, with a week row of a label and its choice below, within the
 * width the parent grants. items_ holds the buttons first, counted by buttons_, then the label and
 * the choice; AddButton, SetWeekRow and takeAt keep that order. ArrangementFor picks four or two
 * columns, and a side-by-side or stacked week row, from a width. The size queries and setGeometry
 * all go through it, so the height reported for a width is the height laid out at that width.
 */
#include "forms/QuickRangeLayout.h"

#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

namespace {
constexpr int kButtonSpacing = 2; // between the buttons, and between their rows and the week's row
constexpr int kWideColumns = 4;
constexpr int kNarrowColumns = 2;
} // namespace

QuickRangeLayout::QuickRangeLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(6); // between the week's label and its choice
}

// The layout deletes the QWidgetItem wrappers it made and any item given to addItem; the widgets
// belong to the parent widget through addChildWidget.
QuickRangeLayout::~QuickRangeLayout()
{
    for (QLayoutItem* item : items_)
        delete item;
}

void QuickRangeLayout::AddButton(QWidget* button)
{
    addChildWidget(button);
    // Inserting at buttons_ rather than at the end keeps every button ahead of the week row, even
    // when SetWeekRow ran first.
    items_.insert(items_.begin() + buttons_, new QWidgetItem(button));
    ++buttons_;
    invalidate();
}

void QuickRangeLayout::SetWeekRow(QWidget* label, QWidget* choice)
{
    addChildWidget(label);
    addChildWidget(choice);
    items_.push_back(new QWidgetItem(label));
    items_.push_back(new QWidgetItem(choice));
    invalidate();
}

void QuickRangeLayout::addItem(QLayoutItem* item)
{
    // Only the two calls above place widgets; anything else is kept but not shown in a place of its own.
    items_.push_back(item);
}

QLayoutItem* QuickRangeLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

QLayoutItem* QuickRangeLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = items_[static_cast<std::size_t>(index)];
    items_.erase(items_.begin() + index);
    // Taking a button shifts the week row down one place, so buttons_ shrinks to still index the
    // label.
    if (index < buttons_)
        --buttons_;
    invalidate();
    return item;
}

int QuickRangeLayout::count() const
{
    return static_cast<int>(items_.size());
}

int QuickRangeLayout::ButtonRows(int columns) const
{
    // Rounds up: ten buttons make (10 + 3) / 4 = 3 rows in four columns, and 5 rows in two.
    return (buttons_ + columns - 1) / columns;
}

int QuickRangeLayout::ButtonHeight() const
{
    int height = 0;
    for (int i = 0; i < buttons_; ++i)
        height = std::max(height, items_[static_cast<std::size_t>(i)]->sizeHint().height());
    return height;
}

// Each column as wide as its widest button.
int QuickRangeLayout::ButtonsWidth(int columns) const
{
    int width = 0;
    for (int column = 0; column < columns && column < buttons_; ++column) {
        int widest = 0;
        // Column c holds buttons c, c + columns, c + 2 × columns and so on; with four columns,
        // column 1 holds buttons 1, 5 and 9.
        for (int i = column; i < buttons_; i += columns)
            widest = std::max(widest, items_[static_cast<std::size_t>(i)]->sizeHint().width());
        width += widest + (column > 0 ? kButtonSpacing : 0);
    }
    return width;
}

int QuickRangeLayout::WeekRowWidth() const
{
    if (count() < buttons_ + 2)
        return 0;
    return items_[static_cast<std::size_t>(buttons_)]->sizeHint().width() + spacing() +
           items_[static_cast<std::size_t>(buttons_) + 1]->sizeHint().width();
}

QuickRangeLayout::Arrangement QuickRangeLayout::ArrangementFor(int width) const
{
    // Four columns only where their full width fits, otherwise two however narrow; the choice goes
    // under its label only where label, spacing and choice side by side exceed the width.
    return {ButtonsWidth(kWideColumns) <= width ? kWideColumns : kNarrowColumns, WeekRowWidth() > width};
}

int QuickRangeLayout::HeightOf(Arrangement arrangement) const
{
    const int rows = ButtonRows(arrangement.columns);
    int height = rows * ButtonHeight() + (rows - 1) * kButtonSpacing;
    if (count() >= buttons_ + 2) {
        const int label = items_[static_cast<std::size_t>(buttons_)]->sizeHint().height();
        const int choice = items_[static_cast<std::size_t>(buttons_) + 1]->sizeHint().height();
        height +=
            kButtonSpacing + (arrangement.choiceBelowLabel ? label + kButtonSpacing + choice : std::max(label, choice));
    }
    return height;
}

QSize QuickRangeLayout::sizeHint() const
{
    const int width = std::max(ButtonsWidth(kWideColumns), WeekRowWidth());
    return {width, HeightOf(ArrangementFor(width))};
}

QSize QuickRangeLayout::minimumSize() const
{
    // The narrowest case is two columns and the widest minimum width among the items after the
    // buttons; the height is the one ArrangementFor picks at that width.
    int width = ButtonsWidth(kNarrowColumns);
    for (int i = buttons_; i < count(); ++i)
        width = std::max(width, items_[static_cast<std::size_t>(i)]->minimumSize().width());
    return {width, HeightOf(ArrangementFor(width))};
}

int QuickRangeLayout::heightForWidth(int width) const
{
    // Paired with hasHeightForWidth, a parent asks for the height at the width it grants, which
    // grows where the bar drops to two columns or stacks the week row.
    return HeightOf(ArrangementFor(width));
}

void QuickRangeLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const Arrangement arrangement = ArrangementFor(rect.width());
    const int columns = arrangement.columns;
    const int buttonHeight = ButtonHeight();
    std::vector<int> left(static_cast<std::size_t>(columns) + 1, rect.left());
    for (int column = 0; column < columns; ++column) {
        int widest = 0;
        for (int i = column; i < buttons_; i += columns)
            widest = std::max(widest, items_[static_cast<std::size_t>(i)]->sizeHint().width());
        left[static_cast<std::size_t>(column) + 1] = left[static_cast<std::size_t>(column)] + widest + kButtonSpacing;
    }
    for (int i = 0; i < buttons_; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        const int x = left[static_cast<std::size_t>(column)];
        // Subtracting the spacing again leaves exactly the column's widest button width, so every
        // button of a column gets that width.
        const int width = left[static_cast<std::size_t>(column) + 1] - kButtonSpacing - x;
        items_[static_cast<std::size_t>(i)]->setGeometry(
            QRect(x, rect.top() + row * (buttonHeight + kButtonSpacing), width, buttonHeight));
    }
    if (count() < buttons_ + 2)
        return;
    const int rows = ButtonRows(columns);
    // rows × spacing covers the gaps between the rows plus the one gap before the week row, the
    // same sum HeightOf adds.
    int top = rect.top() + rows * buttonHeight + rows * kButtonSpacing;
    QLayoutItem* label = items_[static_cast<std::size_t>(buttons_)];
    QLayoutItem* choice = items_[static_cast<std::size_t>(buttons_) + 1];
    const QSize labelSize = label->sizeHint();
    // The choice keeps its hint width, cut to the rect's width where that is less.
    const QSize choiceSize(std::min(choice->sizeHint().width(), rect.width()), choice->sizeHint().height());
    if (arrangement.choiceBelowLabel) {
        label->setGeometry(
            QRect(QPoint(rect.left(), top), QSize(std::min(labelSize.width(), rect.width()), labelSize.height())));
        top += labelSize.height() + kButtonSpacing;
        choice->setGeometry(QRect(QPoint(rect.left(), top), choiceSize));
    } else {
        const int rowHeight = std::max(labelSize.height(), choiceSize.height());
        label->setGeometry(QRect(QPoint(rect.left(), top + (rowHeight - labelSize.height()) / 2), labelSize));
        choice->setGeometry(
            QRect(QPoint(rect.left() + labelSize.width() + spacing(), top + (rowHeight - choiceSize.height()) / 2),
                  choiceSize));
    }
}
