#pragma once

#include <QString>

class QColor;

// Message boxes and confirmations go through this seam, so that tests answer them
// from a script and see what was shown. The window library installs the real
// message boxes at start-up (app/MessageDialogs.h); until then, and in programs
// without windows, the messages go to stderr and get the cautious answer.
//
// Texts are the program's own, with "\r" (or "\r\n") for a line break; the real
// implementation turns those into line breaks.

enum class TMsgKind { Information, Warning, Error, Confirmation, Plain };
enum class TMsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TMsgResult { Ok, Cancel, Yes, No };

struct TMessage {
  TMsgKind Kind = TMsgKind::Information;
  QString Caption; // empty: the application's title
  QString Text;
  TMsgButtons Buttons = TMsgButtons::Ok;
};

class TDialogs {
public:
  virtual ~TDialogs() = default;
  // Shows the message modally and returns the button pressed. Closing the box
  // without a button gives Cancel when there is one, No for Yes/No, else Ok.
  virtual TMsgResult Show(const TMessage &message) = 0;
  // An input box with its caption and prompt, starting with value: true, with
  // value set to the answer, on OK; false, value unchanged, on Cancel. Where no
  // one can be asked the answer is Cancel.
  virtual bool InputQuery(const QString &caption, const QString &prompt, QString &value);
  // A folder dialog with its caption, starting in folder: true, with folder set to
  // the chosen one, on OK; false, folder unchanged, on Cancel. Where no one can be
  // asked the answer is Cancel.
  virtual bool SelectFolder(const QString &caption, QString &folder);
  // A save-file dialog with its caption and file filter ("PDF files (*.pdf)"),
  // starting with file: true, with file set to the chosen path, on Save; false,
  // file unchanged, on Cancel. Where no one can be asked the answer is Cancel.
  virtual bool SaveFileName(const QString &caption, const QString &filter, QString &file);
  // The colour dialog, starting at colour: true, with colour set to the choice, on
  // OK; false, colour unchanged, on Cancel. Where no one can be asked the answer is
  // Cancel.
  virtual bool ChooseColour(QColor &colour);
  // An open-file dialog with its caption, starting folder and file filter in the
  // program's form ("JPEG files (*.jpg)|*.JPG": description and patterns between
  // "|"), for an existing file: true, with file set to the chosen path, on Open;
  // false, file unchanged, on Cancel. Where no one can be asked the answer is
  // Cancel.
  virtual bool OpenFileName(const QString &caption, const QString &folder, const QString &filter,
                            QString &file);
};

// How many message boxes and dialogs of the seams are open at this moment. The
// main timer's tick runs inside an open box's message loop; it opens no box of its
// own while one waits.
int OpenBoxCount();
// Counts one open box for its lifetime; every helper below holds one around its box.
class TOpenBox {
public:
  TOpenBox();
  ~TOpenBox();
  TOpenBox(const TOpenBox &) = delete;
  TOpenBox &operator=(const TOpenBox &) = delete;
};

// The seam in use, and the one to use from now on (nullptr: the stderr fallback).
// The caller keeps ownership.
TDialogs &CurrentDialogs();
void SetDialogs(TDialogs *dialogs);

// The answer given when no one can be asked: Cancel when the buttons have it, No
// for Yes/No, else Ok.
TMsgResult CautiousAnswer(TMsgButtons buttons);

// The program's standard message dialog: an icon kind, a button set, the
// application's title as caption.
TMsgResult MessageDlg(const QString &text, TMsgKind kind, TMsgButtons buttons);
// The input box of the current seam (see TDialogs::InputQuery).
bool InputQuery(const QString &caption, const QString &prompt, QString &value);
// The folder dialog of the current seam (see TDialogs::SelectFolder).
bool SelectFolder(const QString &caption, QString &folder);
// The save-file dialog of the current seam (see TDialogs::SaveFileName).
bool SaveFileName(const QString &caption, const QString &filter, QString &file);
// The colour dialog of the current seam (see TDialogs::ChooseColour).
bool ChooseColour(QColor &colour);
// The open-file dialog of the current seam (see TDialogs::OpenFileName).
bool OpenFileName(const QString &caption, const QString &folder, const QString &filter,
                  QString &file);
// A filter of the program's form ("JPEG files (*.jpg)|*.JPG", pairs of
// description and ";"-separated patterns between "|") as the toolkit's file
// dialogs take it: "JPEG files (*.jpg) (*.JPG *.jpg)", one line per pair. Each
// pattern is offered in both cases, since the folders' file names may be
// spelled either way.
QString DialogNameFilter(const QString &filter);
// A plain box with an OK button and the application's title.
void ShowMessage(const QString &text);
// The plain system message box with its own caption.
TMsgResult MessageBox(const QString &caption, const QString &text, TMsgButtons buttons,
                      TMsgKind kind = TMsgKind::Plain);

// The application's title, used as the caption of the standard dialogs.
QString ApplicationTitle();
void SetApplicationTitle(const QString &title);
