#pragma once
// A captioned group of radio buttons in one column, with the index of the chosen item (-1 when none is chosen).
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

class TRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int ItemIndex() const;
    // Any index outside the items leaves no item chosen.
    void SetItemIndex(int index);

private:
    QButtonGroup* buttons_;
};
