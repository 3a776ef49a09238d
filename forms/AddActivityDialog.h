#pragma once
// The dialog that adds an activity to the catalogue. It has no cancel button: its close box leaves without saving,
// and the description field keeps its text from one opening to the next.
#include <QDialog>
#include <optional>

#include "store/AInfo.h"

class QLabel;
class QLineEdit;
class QPushButton;

class AddActivityDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AddActivityDialog(QWidget* parent = nullptr);

    void FormCreate();
    // Returns the activity the user saved into the catalogue (its file written), or nothing when the dialog was
    // closed without saving.
    std::optional<AActDesc> Execute();
    void btnSaveClick();

    QLabel* Label1 = nullptr;
    QLineEdit* edtNewActDesc = nullptr;
    QPushButton* btnSave = nullptr;

protected:
    void showEvent(class QShowEvent* event) override;

private:
    std::optional<AActDesc> saved_;
};
