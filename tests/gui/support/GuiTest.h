#pragma once
// The base of the window tests: each test function starts from a fresh working folder, settings file, clock,
// formats and store lists, with the program-wide state a fresh process has, and ends with the four windows
// destroyed and no window left open.
//
//   class TestNotes : public GuiTest
//   {
//       Q_OBJECT
//   private slots:
//       void aNoteIsKept() { env->WriteFile("TYDESC.DAT", "..."); QVERIFY(StartRegisterPage()); ... }
//   };
//
// A test class that needs more before each function overrides InitTest; it declares no init() or cleanup().
#include <QObject>
#include <memory>

#include "support/TestEnvironment.h"

class GuiTest : public QObject
{
    Q_OBJECT
protected:
    // Runs after the fresh environment is in place, before each test function.
    virtual void InitTest() {}

    std::unique_ptr<TestEnvironment> env;

private slots:
    void init();
    void cleanup();
};
