#pragma once

#include "worldtime/AtomicLog.h"
#include "worldtime/SNTPsend.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

// "Atomic Clock Synchronization": compares the PC clock with a time server, sets
// it on request or automatically, and keeps TIMEMEMO.TXT, TIMESTAMP.TXT and
// TIMEMEMO.INI in the program folder. Made once on first need; closing hides it.
class TAtomicForm : public QWidget {
public:
  // `arguments` are the program's command line ("-s" starts automatic checking,
  // "-d" also keeps the window hidden); `onSynchronised` receives the new text of
  // the "Synchronized: " label after the clock was set.
  TAtomicForm(QWidget *owner, const QString &programFolder, const QStringList &arguments,
              std::function<void(const QString &)> onSynchronised);

  void BitBtn1Click(); // Show Time
  void BitBtn2Click(); // Set Time
  // Set Time for a setting the user did not start (the scheduled online tasks):
  // nothing asks the user for a password. True when the clock was set; else
  // `why` says why not, in words for the user.
  bool SetTimeUnasked(QString &why);
  void BitBtn3Click(); // Start / Stop
  void Timer1Timer();
  // A query asked for while another waits (from an event served during the
  // wait) does nothing: no query runs inside another. A Set Time asked for
  // while one waits for the clock to be set is refused with a line saying so.
  void CheckServerTime(bool automatic);
  // Only the user's own Set Time (`mayAsk`) may ask for a password. True when
  // the clock was set; else `why` (when given) says why not.
  bool SynchroniseClock(bool mayAsk = true, QString *why = nullptr);
  // True while a Set Time waits for the clock to be set (the time service may
  // wait for the user's password): the window is served meanwhile.
  bool SettingTime() const { return SettingClock; }
  // Writes TIMEMEMO.INI and clears the two time lines; the window is hidden.
  void FormClose();

  TSNTPSend Client;
  TAtomicSettings Settings;
  double LastClockSet = 0;
  bool AutoStartRequested = false, StayHidden = false;
  QStringList Memo1; // the result lines of this run

  QComboBox *ComboBox1 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
         *Label8 = nullptr;
  // "Failed! " and why, under the time lines, shown only after a setting that did
  // not happen (the window grows to hold it).
  QLabel *Label5 = nullptr;
  QTimer *Timer1 = nullptr;
  // Keeps the "PC Time: " line running while a Set Time waits.
  QTimer *PcTimeTimer = nullptr;

protected:
  void closeEvent(class QCloseEvent *event) override;
  void showEvent(class QShowEvent *event) override;
  void paintEvent(class QPaintEvent *event) override;

private:
  void Log(const QString &line);
  QString LocalNowText() const;
  QString Folder;
  std::function<void(const QString &)> OnSynchronised;
  // Holds the query buttons disabled while one query waits.
  struct TQueryGuard {
    explicit TQueryGuard(TAtomicForm &form);
    ~TQueryGuard();
    TQueryGuard(const TQueryGuard &) = delete;
    TQueryGuard &operator=(const TQueryGuard &) = delete;
    TAtomicForm &Form;
    bool Enabled1, Enabled2;
  };
  // After a failed query: a kiss-of-death reply is logged and stops the checking.
  void NoteKissOfDeath();
  // Shows Label5 with `text`, or hides it when `text` is empty.
  void ShowFailureLine(const QString &text);
  // A query the user asked for while a download or another time query waits is
  // refused, and Label5 says so. True when it was.
  bool RefusedWhileWaiting();
  // Why the last query of Client failed, in a sentence for the user.
  QString QueryFailureText() const;
  void RefuseSecondSetting();
  bool SettingClock = false;
};
