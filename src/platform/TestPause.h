#pragma once

// A hook for the process tests, which must hold a start at a chosen moment to
// send it a signal or race a second start against it. When the environment
// variable `variable` names a file, that file is written with `said` and the
// call waits, at most two minutes, until the test removes it. Without the
// variable it returns at once.
void PauseForTest(const char *variable, const char *said);
