#pragma once

#include <QImage>
#include <QString>

// The tray's pictures by time of day, by their resource names: "NQZICON" night,
// "PQZDAY" day, "PQZTWI" twilight, and "ZNIGHT", "ZDAY", "ZTWI" the same with the
// mark that the screen saver is prevented. Drawn here, 32 x 32 with transparency;
// a name outside these gives a null image.
QImage DrawTrayPicture(const QString &name);
