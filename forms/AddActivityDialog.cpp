#include "forms/AddActivityDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "forms/ErrorBox.h"
#include "forms/FieldTextValidator.h"
#include "forms/FileText.h"
#include "forms/TextContexts.h"
#include "forms/widgets/DensityRescale.h"
#include "platform/AsciiText.h"
#include "platform/Clock.h"
#include "platform/FormatSettings.h"
#include "platform/TimeText.h"
#include "store/ActivityKey.h"
#include "store/CatalogueFile.h"
#include "store/RecordLines.h"
#include "store/StoreState.h"

namespace {

bool IsKeyInCatalogue(const std::string& key)
{
    return std::any_of(ActDescList.begin(), ActDescList.end(),
                       [&](const AActDesc& desc) { return desc.ActNum == key; });
}

// The key of an activity created now: the date and time in the user's short date and long time formats. Two
// activities added within one second would share a key, and with it their day records; the later one takes the
// next second whose key is still free.
std::string NewActivityKey()
{
    TDateTime at = Clock::Now();
    const FormatSettings& formats = UserFormats();
    for (;;) {
        std::string key =
            ActivityKeyText(FormatDate(formats.ShortDateFormat, at) + " " + FormatTime(formats.LongTimeFormat, at));
        if (!IsKeyInCatalogue(key))
            return key;
        at += 1000.0 / MsPerDay; // a second later
    }
}

} // namespace

AddActivityDialog::AddActivityDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddActivity"));
    setWindowTitle(AddActivityDialogText::tr("Add a new activity"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    setFont(font);

    Label1 = new QLabel(AddActivityDialogText::tr("Activity &description:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(10, 20);
    Label1->adjustSize();

    edtNewActDesc = new QLineEdit(this);
    edtNewActDesc->setObjectName(QStringLiteral("edtNewActDesc"));
    // The layout was made for a narrow font: where the label needs more room, the field and button move right.
    const int shift = std::max(0, Label1->geometry().right() + 6 - 130);
    edtNewActDesc->setGeometry(130 + shift, 15, 356, 24);
    edtNewActDesc->setValidator(new FieldTextValidator(edtNewActDesc));
    edtNewActDesc->setAccessibleName(QString(Label1->text()).remove(QLatin1Char('&')));
    Label1->setBuddy(edtNewActDesc);

    btnSave = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                              AddActivityDialogText::tr("Save activity"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    // As wide as the layout's button, or wider where the caption needs it.
    btnSave->setGeometry(130 + shift, 50, std::max(151, btnSave->sizeHint().width()), 41);
    btnSave->setAccessibleName(btnSave->text());
    connect(btnSave, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnSaveClick(); }); });

    resize(508 + shift, 128);
    edtNewActDesc->setFocus();
}

void AddActivityDialog::FormCreate()
{
    ApplyDensityRescale(this);
}

std::optional<AActDesc> AddActivityDialog::Execute()
{
    saved_.reset();
    exec();
    return saved_;
}

void AddActivityDialog::btnSaveClick()
{
    const AActDesc entry{NewActivityKey(), SanitizeField(BytesOfText(edtNewActDesc->text()))};
    ActDescList.push_back(entry);
    try {
        SaveActDescs();
    } catch (...) {
        // Take the entry out again, so that pressing "Save activity" once more adds it once, not twice.
        ActDescList.pop_back();
        throw;
    }
    saved_ = entry;
    accept();
}

void AddActivityDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Every opening starts in the field, its last text selected: typing replaces it, Return saves what it shows.
    edtNewActDesc->setFocus(Qt::OtherFocusReason);
    edtNewActDesc->selectAll();
}
