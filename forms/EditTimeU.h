/*
 * Declares a dialog class with handlers for creation, showing, the save button and closing, four
 * widget pointers that start null, and overrides of the show event and of ending the dialog.
 */
#pragma once
// The dialog that corrects the time of the selected activity.
#include <QDialog>

class QLabel;
class QPushButton;
class TMaskEdit;

class TfrmEditTime : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmEditTime(QWidget* parent = nullptr);

    void FormCreate();
    void FormShow();
    void btnSaveClick();
    void FormClose();

    QLabel* lblSelectedAct = nullptr;
    TMaskEdit* edtTimeSpend = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* btnSave = nullptr;

protected:
    void showEvent(class QShowEvent* event) override;
    void done(int result) override;
};
