#pragma once
// The layout of the quick-range bar: the range buttons in four columns, or in pairs (days, weeks, months, the
// year) where the page cannot give four columns the room their captions need, and below them the label and the
// choice of the first day of the week, side by side or the choice under its label where the line is too short.
// Where the texts fit, the bar looks the same in every language; where they are longer, it grows taller, never
// wider than the page.
#include <QLayout>
#include <vector>

class QuickRangeLayout : public QLayout
{
public:
    explicit QuickRangeLayout(QWidget* parent);
    ~QuickRangeLayout() override;

    // The buttons in the order they are read, row by row.
    void AddButton(QWidget* button);
    void SetWeekRow(QWidget* label, QWidget* choice);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return {}; }

private:
    struct Arrangement
    {
        int columns;
        bool choiceBelowLabel;
    };
    Arrangement ArrangementFor(int width) const;
    int ButtonsWidth(int columns) const;
    int WeekRowWidth() const;
    int HeightOf(Arrangement arrangement) const;
    int ButtonRows(int columns) const;
    int ButtonHeight() const;

    std::vector<QLayoutItem*> items_; // the buttons, then the label and the choice
    int buttons_ = 0;
};
