#pragma once

#include <QObject>

// The session manager's end: an immediate logout sends only "die", which reaches
// the program as the toolkit's quit, with no save request before it. No one can
// be asked any more, and the toolkit would otherwise close the window (into the
// tray, or to Exit's question that no one answers) and go on. Installed on the
// application object by the start for the whole run, this filter takes the quit
// and hands it to EndProgramWithSession (ProgramEnd.h): the window's end once
// the window exists, the start's before.
class TQuitWithSession : public QObject {
protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};
