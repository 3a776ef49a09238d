#pragma once
// The messages of the store, which speaks plain English without the toolkit, in the user's language.
#include <QString>
#include <string>

// The message in the user's language when it has one of the store's known forms, else as it stands. The quoted
// parts (file names, texts read from files, the system's reasons) are kept as they are.
QString TranslatedErrorMessage(const std::string& message);
