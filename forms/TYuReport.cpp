#include "forms/TYu.h"

void TfrmTalmo::btnReportRefreshClick() {}
