#pragma once
// The dialog that adds an activity to the catalogue. It has no cancel button: its close box leaves without saving,
// and the description field keeps its text from one opening to the next.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAddActivity : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAddActivity(QWidget* parent = nullptr);

    void FormCreate();
    void btnSaveClick();

    // Set while the dialog is open from the "Activities" page: the new activity then gets its record of the day in
    // view at once, so that time registered on its new row of the day list is kept. Opened from the day list's
    // menu, the reload that follows the dialog gives it that record.
    bool SeedShownDay = false;

    QLabel* Label1 = nullptr;
    QLineEdit* edtNewActDesc = nullptr;
    QPushButton* btnSave = nullptr;

protected:
    void showEvent(class QShowEvent* event) override;
};
