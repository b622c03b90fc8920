#pragma once

// The program's entry after main: marker reset, single instance, the keys held at
// start, the version check, the main window and the event loop. Returns the exit
// code: 0 after a start-up key branch or a second start, else the event loop's.
int RunStartUp(int argc, char **argv);
