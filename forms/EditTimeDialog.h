#pragma once
// The dialog that corrects the time of the running activity.
#include <QDialog>
#include <optional>

#include "platform/TDateTime.h"

class QLabel;
class QPushButton;
class MaskEdit;

class EditTimeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit EditTimeDialog(QWidget* parent = nullptr);

    void FormCreate();
    // Shows the activity and its time, and returns the time the user saved, or nothing when the dialog was closed
    // without saving.
    std::optional<TDateTime> Execute(const QString& caption, TDateTime time);
    void btnSaveClick();

    QLabel* lblSelectedAct = nullptr;
    MaskEdit* edtTimeSpend = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* btnSave = nullptr;

private:
    std::optional<TDateTime> saved_;
};
