/*
 * A dialog shell whose constructor sets only its name and title; FormCreate and btnSaveClick do
 * nothing.
 */
#include "forms/AddActU.h"

TfrmAddActivity::TfrmAddActivity(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddActivity"));
    setWindowTitle(QStringLiteral("Add a new activity"));
}

void TfrmAddActivity::FormCreate() {}

void TfrmAddActivity::btnSaveClick() {}
