#pragma once
// The general error box: every failure of an event handler ends here.
#include <exception>
#include <functional>
#include <string>

#include <QString>

// The message as shown: a full stop is appended when its last character sorts after ".".
QString ErrorBoxText(const std::string& message);

// A message box with an error icon and OK, titled with the application's current title.
void ShowErrorBox(const std::string& message);

// Runs an event handler; a failure is shown in the error box and the handler ends there. Returns false on failure.
bool RunGuarded(const std::function<void()>& handler);
