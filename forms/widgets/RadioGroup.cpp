/*
 * Builds one radio button per item in a column and adds each to an exclusive button group under
 * its item index, so the checked id is the item index, -1 when none is chosen.
 */
#include "forms/widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(QStringLiteral("rdgrpItem%1").arg(i));
        buttons_->addButton(button, i);
        layout->addWidget(button);
    }
}

int RadioGroup::ItemIndex() const
{
    return buttons_->checkedId();
}

void RadioGroup::SetItemIndex(int index)
{
    const int count = static_cast<int>(buttons_->buttons().size());
    // E.g. with three items, 7 becomes 2 and -5 becomes -1. Index -1 finds no button and falls
    // through to clearing every button.
    index = std::clamp(index, -1, count - 1);
    if (auto* button = buttons_->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    buttons_->setExclusive(false);
    for (auto* button : buttons_->buttons())
        button->setChecked(false);
    buttons_->setExclusive(true);
}
