#pragma once

#include <QString>

// The version code the rest of the program branches on. On Linux it is always 6,
// so the program takes the branches of a current desktop and never relaunches.
int OSVersionCode();

// The real system's name, for the texts that report the operating system.
QString OSVersionName();
