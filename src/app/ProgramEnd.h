#pragma once

// The program's end where no one can be asked, as the start and its quit filter
// hand it over: served by the window once it exists (TForm1::EndOnSignal and
// EndWithSession in ProgramEnd.cpp: the typed text saved unasked, then exit code
// 0), else by the start, which only ends with code 0 and a line on standard error,
// since nothing can have been typed yet. Either way the process end's duties run.

// SIGTERM, SIGHUP or SIGINT, handed over by the event loop.
void EndProgramOnSignal(int signal);
// The session manager's end (its "die", the toolkit's quit).
void EndProgramWithSession();
