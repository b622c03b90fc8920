#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

// The full name of Outlook's executable from the value "Path" under the local
// machine's "SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\OUTLOOK.EXE"
// followed by "OUTLOOK.EXE". True, with Path set, only when the value was read and
// the file exists; otherwise false and Path unchanged.
bool OutlookExePath(QString &Path);

// An error of the connection to the other program, with the message to show.
class EOutlookError : public std::runtime_error {
public:
  explicit EOutlookError(const QString &message)
      : std::runtime_error(message.toStdString()), Text(message) {}
  const QString &Message() const { return Text; }

private:
  QString Text;
};

// The connection to the other program's application object and its namespace.
// This system has no automation service to create that object through, so a
// connection fails with "Outlook registration failed" unless a creator is set
// (tests set one). The folders are only reached through a connection.
class TOutlookConnect {
public:
  TOutlookConnect();
  ~TOutlookConnect();
  TOutlookConnect(const TOutlookConnect &) = delete;
  TOutlookConnect &operator=(const TOutlookConnect &) = delete;

  QString OLEObject = QStringLiteral("Outlook.Application");
  QString OLENameSpace = QStringLiteral("MAPI");
  std::function<void(TOutlookConnect &)> OnConnect, OnDisConnect;
  // Creates the application object of the program identifier and its namespace;
  // false when that cannot be done. Unset: there is no automation service here.
  std::function<bool(const QString &programId, const QString &nameSpace)> CreateObjects;
  // Opens a default folder of the namespace (10 contacts, 9 calendar); false when
  // the folder could not be had.
  std::function<bool(int folder)> DisplayFolder;

  bool Connected() const { return IsConnected; }
  // True connects anew each time (OnConnect fires each time); throws EOutlookError
  // "Outlook registration failed" when that fails, keeping the former state.
  // False disconnects, fires OnDisConnect, and never fails.
  void SetConnected(bool connect);
  // Throws "No connection to outlook" when not connected, "Cannot connect to
  // Contacts" when the folder could not be had.
  void GetContactsFolder();
  // Throws "No connection to outlook" when not connected.
  void GetDefaultFolder();

private:
  bool IsConnected = false;
};
