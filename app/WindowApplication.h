#pragma once
// The program entry: creates the four windows and runs the event loop until the main window has closed.
int RunWindowApplication(int argc, char** argv);
