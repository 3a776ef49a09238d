#include "forms/Forms.h"

#include "forms/AddActU.h"
#include "forms/EditTimeU.h"
#include "forms/ErrorBox.h"
#include "forms/TYReportU.h"
#include "forms/TYu.h"

TfrmTalmo* frmTalmo = nullptr;
TfrmAddActivity* frmAddActivity = nullptr;
TfrmEditTime* frmEditTime = nullptr;
TfrmReport* frmReport = nullptr;

void CreateForms()
{
    frmTalmo = new TfrmTalmo;
    RunGuarded([] { frmTalmo->FormCreate(); });
    frmAddActivity = new TfrmAddActivity;
    RunGuarded([] { frmAddActivity->FormCreate(); });
    frmEditTime = new TfrmEditTime;
    RunGuarded([] { frmEditTime->FormCreate(); });
    frmReport = new TfrmReport;
    RunGuarded([] { frmReport->FormCreate(); });
}

void DestroyForms()
{
    delete frmReport;
    frmReport = nullptr;
    delete frmEditTime;
    frmEditTime = nullptr;
    delete frmAddActivity;
    frmAddActivity = nullptr;
    delete frmTalmo;
    frmTalmo = nullptr;
}
