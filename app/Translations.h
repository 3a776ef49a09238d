#pragma once
// The program's texts and the toolkit's own (standard buttons, file and print dialogs) in the user's language.
class QCoreApplication;

// Installs the translations for the user's locale (LC_ALL, LC_MESSAGES, LANG) into the application. English, or a
// language the program does not speak, leaves the English texts.
void InstallTranslations(QCoreApplication& application);
