#include "forms/TYu.h"

void TfrmTalmo::BuildActivitiesPage() {}
void TfrmTalmo::FillActDescStringGrid() {}
void TfrmTalmo::actAddActDescExecute() {}
void TfrmTalmo::actDelActDescExecute() {}
void TfrmTalmo::actSaveDescExecute() {}
void TfrmTalmo::actAddActSpendTimeExecute() {}
