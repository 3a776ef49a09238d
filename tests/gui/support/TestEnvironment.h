#pragma once
// A fresh working folder, settings file, clock and formats for one GUI test function; GuiTest makes one before
// each test function and drops it after.
//
//   env->WriteFile("TYDESC.DAT", "...");  CreateForms();
#include <QString>
#include <QTemporaryDir>
#include <string>

#include "platform/TDateTime.h"

class TestEnvironment
{
public:
    // Pins the data folder and "TY.ini" to a new temporary folder, the clock to `now` and the formats to fixed
    // US-style ones ("mm/dd/yyyy", "h:mm:ss", "." as decimal separator), and empties the store's lists.
    explicit TestEnvironment(TDateTime now = 38000 + 10.0 / 24);
    ~TestEnvironment();

    QString Folder() const { return dir_.path(); }
    std::string PathOf(const std::string& name) const;
    void WriteFile(const std::string& name, const std::string& content) const;
    std::string ReadFile(const std::string& name) const;
    bool Exists(const std::string& name) const;

private:
    QTemporaryDir dir_;
};
