#pragma once

// The program's entry after main: the end signals, marker reset, single instance,
// the keys held at start, the version check, the main window and the event loop.
// Returns the exit code only for a start that did not take the lock (0 for a
// second start, 1 when the lock could not be taken) and for the test and
// benchmark seams (0); once the lock is taken, every end goes through the process
// end (CurrentProcessEnd().End), whose duties serve every way out alike, an exit()
// that the toolkit forces among them (TEndOnExit, ProgramEnd.h).
int RunStartUp(int argc, char **argv);
