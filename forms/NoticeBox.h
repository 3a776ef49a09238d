#pragma once
// Tells the user, once, that part of a data file is not read as records and is kept as it stands.
void ShowUnreadTextNotice();
