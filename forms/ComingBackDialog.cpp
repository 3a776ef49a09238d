/*
 * Builds the modal question shown on coming back: a sentence that says when the absence began and
 * ended and how long it lasted, and three buttons that each store an AwayAnswer and accept the
 * dialog. Ask runs the dialog with exec and reads the stored answer afterwards. Question builds
 * the sentence alone, without the dialog.
 */
#include "forms/ComingBackDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

#include "forms/TextContexts.h"
#include "platform/AsciiText.h"
#include "platform/FormatSettings.h"
#include "platform/TimeText.h"

namespace {
// A length of time as hours, minutes and seconds; an absence over a weekend keeps all its hours.
QString DurationText(double days)
{
    // Days are turned into whole seconds by rounding: half a day gives 43200 seconds, shown as
    // 12:00:00. Hours do not wrap at 24, so 2.5 days shows as 60:00:00.
    const auto seconds = static_cast<long long>(std::llround(days * (MsPerDay / 1000)));
    const QChar separator = QLatin1Char(UserFormats().TimeSeparator);
    // Hours have no padding, while minutes and seconds take two digits: 3725 seconds reads 1:02:05
    // when the separator is a colon.
    return QStringLiteral("%1%2%3%4%5")
        .arg(seconds / 3600)
        .arg(separator)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(separator)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString MomentText(TDateTime moment, TDateTime now)
{
    // The moment shows hours and minutes only; seconds are dropped.
    QString text = QString::fromStdString(FormatTime("hh:mm", moment));
    // An absence from an earlier day says which day.
    if (DayNumber(moment) != DayNumber(now))
        text = QString::fromStdString(DateToStr(moment)) + QLatin1Char(' ') + text;
    return text;
}
} // namespace

QString ComingBackDialog::Question(const AwayStretch& stretch, const QString& description)
{
    // The duration is the difference of the two moments, which is counted in days, so an absence
    // that crosses midnight is measured whole.
    return ComingBackDialogText::tr("You were away from %1 to %2 (%3) while \"%4\" was being timed.")
        .arg(MomentText(stretch.left, stretch.returned), MomentText(stretch.returned, stretch.returned),
             DurationText(stretch.returned - stretch.left), description);
}

ComingBackDialog::ComingBackDialog(QWidget* parent, const AwayStretch& stretch, const QString& description)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmComingBack"));
    setWindowTitle(ComingBackDialogText::tr("Welcome back"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop);
    top->addWidget(picture);
    auto* text = new QLabel(Question(stretch, description) +
                                ComingBackDialogText::tr("\n\nWhat should become of the time you were away?"),
                            this);
    text->setObjectName(QStringLiteral("lblAway"));
    text->setWordWrap(true);
    text->setMinimumWidth(340);
    top->addWidget(text, 1);
    layout->addLayout(top);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Each button stores its answer in answer_ and then accepts. Using the dialog as the
    // connection's context ends the connection when the dialog goes away.
    const auto addButton = [this, buttons](const char* name, const QString& caption, AwayAnswer answer) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, this, [this, answer] {
            answer_ = answer;
            accept();
        });
        buttons->addWidget(button);
        return button;
    };
    // Keep is the default button, so pressing Enter keeps the time.
    addButton("btnKeepTime", ComingBackDialogText::tr("Keep the time"), AwayAnswer::Keep)->setDefault(true);
    addButton("btnDiscardAway", ComingBackDialogText::tr("Discard the time away"), AwayAnswer::Discard);
    addButton("btnDiscardAndStop", ComingBackDialogText::tr("Discard it and stop timing"), AwayAnswer::DiscardAndStop);
    layout->addLayout(buttons);
}

AwayAnswer ComingBackDialog::Ask(QWidget* parent, const AwayStretch& stretch, const QString& description)
{
    ComingBackDialog dialog(parent, stretch, description);
    // Any way of closing other than a button, such as Escape or the window's close button, gives
    // Keep.
    if (dialog.exec() != QDialog::Accepted)
        return AwayAnswer::Keep;
    return dialog.answer_;
}
