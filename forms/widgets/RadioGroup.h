#pragma once
// A captioned group of radio buttons in one column, with the index of the chosen item (-1 when none is chosen).
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int ItemIndex() const;
    // Indexes below -1 become -1 (no item chosen), indexes past the last item choose the last item.
    void SetItemIndex(int index);

private:
    QButtonGroup* buttons_;
};
