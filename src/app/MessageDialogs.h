#pragma once

#include "platform/Dialogs.h"

class QWidget;

// The window the program's boxes belong to: the main window, set once it is made
// (nullptr when it goes).
void SetBoxOwnerWindow(QWidget *window);
// The window a new box is made transient for, so that the window manager raises,
// minimises and restores the box with it: the box on top when boxes are open,
// else the program's active window, else the main window while it is on show and
// not minimised. nullptr otherwise: the box then stands in sight on its own.
QWidget *BoxOwner();
// Brings every open box of the program to the front, restored, in the order they
// were opened, after the main window was brought back (a second start).
void RaiseOpenBoxes();

// The real message boxes (QMessageBox), installed by the start-up.
class TMessageBoxDialogs : public TDialogs {
public:
  TMsgResult Show(const TMessage &message) override;
  bool InputQuery(const QString &caption, const QString &prompt, QString &value) override;
  bool SelectFolder(const QString &caption, QString &folder) override;
  bool SaveFileName(const QString &caption, const QString &filter, QString &file) override;
  bool ChooseColour(QColor &colour) override;
  bool OpenFileName(const QString &caption, const QString &folder, const QString &filter,
                    QString &file) override;
};
