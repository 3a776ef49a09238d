#include "forms/TYu.h"

void TfrmTalmo::BuildReportPage() {}
void TfrmTalmo::BuildAboutPage() {}
void TfrmTalmo::btnApplySettingsClick() {}
