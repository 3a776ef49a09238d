#pragma once
// The dialog that adds an activity to the catalogue.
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

    QLabel* Label1 = nullptr;
    QLineEdit* edtNewActDesc = nullptr;
    QPushButton* btnSave = nullptr;
};
