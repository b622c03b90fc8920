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

// The scheme of an address as a link would use it (lower case; "" for none).
QString LinkScheme(const QString &address);
// Whether a link may be opened: only web (http, https) and e-mail (mailto)
// addresses. Links come from downloaded files too, and any other scheme (a
// local file, a script, a program's own scheme) could make the desktop run
// or show something the user never asked for.
bool IsOpenableLinkScheme(const QString &address);

// A link as the browser is given it: tabs and line breaks dropped, blanks
// trimmed, and what an address may not hold (blanks, "|", quotes) percent-encoded.
// "" when even so it is no usable address; *why (when given) then says why
// ("its address names no server").
QString EncodedLink(const QString &address, QString *why = nullptr);

// Opens a web link, encoded as above. An address whose scheme is refused, or that
// cannot be made a valid one, is not handed on: a warning says why. When no
// browser (for mailto: no e-mail program) can be reached, says so in a warning
// box ("Unable to access default Internet browser. ..."). False when it warned.
bool OpenWebLink(const QString &address);
