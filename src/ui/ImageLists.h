#pragma once

// The main window's image lists of button and menu pictures, by the numbers the
// program gives them (20 restart, 21 turn off, 50 save, 51 calendar, 52 cancel;
// 60 to 85 the tool launchers' and commands' menu pictures; 86 to 94 the page
// buttons' commands: new, edit, use, memorise, minimize, print preview, print,
// new contact, refresh), and the second image list of the Help page's
// pictures (0 help contents, 1 manual, 2 new features, 3 bug fixes, 4 mail,
// 5 tips, 6 news, 7 web site). The pictures are built into the program.

#include <QIcon>
#include <QImage>

// The picture of that number, 16 x 16; a null image for a number the list lacks.
QImage MainListImage(int index);
QIcon MainListIcon(int index);

// The second image list's picture of that number, 16 x 16; null for a number it lacks.
QImage SecondListImage(int index);
QIcon SecondListIcon(int index);
