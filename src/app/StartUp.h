#pragma once

class QApplication;
struct Services;

// The program from the splash to the end: shows the splash, sets the title,
// creates the long-lived windows hidden, runs the event loop with the wizard
// window and returns the exit code once that window has closed.
int runProgram(QApplication& app, Services& services);
