#pragma once

#include <QString>

// Opening a web address in the user's browser goes through this seam, so that
// tests record the addresses instead of starting a browser.
class TUrlOpener {
public:
  virtual ~TUrlOpener() = default;
  // Hands the address to the browser; false when no browser could be reached.
  virtual bool Open(const QString &address) = 0;
};

// The seam in use (the desktop's default browser unless a test set another),
// and the one to use from now on (nullptr: the default browser). The caller
// keeps ownership.
TUrlOpener &CurrentUrlOpener();
void SetUrlOpener(TUrlOpener *opener);

// Opens the address through the current seam.
bool OpenUrl(const QString &address);

// Opens the address; when no browser can be reached, says so in a warning box
// ("Unable to access default Internet browser. ..."). False when it said so.
bool OpenWebLink(const QString &address);
