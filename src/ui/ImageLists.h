#pragma once

// The main window's image lists of button and menu pictures, by the numbers the
// program gives them (20 restart, 21 turn off, 50 save, 51 calendar, 52 cancel;
// 60 to 85 the tool launchers' and commands' menu pictures).
// The pictures are built into the program.

#include <QIcon>
#include <QImage>

// The picture of that number, 16 x 16; a null image for a number the list lacks.
QImage MainListImage(int index);
QIcon MainListIcon(int index);
