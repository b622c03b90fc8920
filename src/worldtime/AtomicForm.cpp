#include "worldtime/AtomicForm.h"

#include "app/GuardedSlot.h"
#include "calendar/DateTime.h"
#include "platform/Clock.h"
#include "platform/NetworkWait.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {
// Public servers offered when TIMESERVER.TXT is missing.
const char *const kDesignServers[] = {"pool.ntp.org", "time.nist.gov", "ptbtime1.ptb.de"};
} // namespace

TAtomicForm::TAtomicForm(QWidget *owner, const QString &programFolder, const QStringList &arguments,
                         std::function<void(const QString &)> onSynchronised)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), Folder(programFolder),
      OnSynchronised(std::move(onSynchronised)) {
  setObjectName(QStringLiteral("AtomicForm"));
  setWindowTitle(QStringLiteral("Atomic Clock Synchronization"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(380, 134);

  Label2 = new QLabel(QStringLiteral("Atomic Clock Server:"), this);
  Label2->setGeometry(6, 8, 130, 18);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  ComboBox1->setGeometry(138, 6, 236, 24);
  for (const char *server : kDesignServers)
    ComboBox1->addItem(QString::fromLatin1(server));
  BitBtn1 = new QPushButton(QStringLiteral("Show Time"), this);
  BitBtn1->setGeometry(138, 34, 116, 24);
  BitBtn2 = new QPushButton(QStringLiteral("Set Time"), this);
  BitBtn2->setGeometry(258, 34, 116, 24);
  BitBtn3 = new QPushButton(QStringLiteral("Start"), this);
  BitBtn3->hide();
  Label1 = new QLabel(this);
  Label1->setGeometry(6, 62, 368, 18);
  Label3 = new QLabel(this);
  Label3->setGeometry(6, 82, 368, 18);
  Label4 = new QLabel(this);
  Label4->setGeometry(6, 102, 368, 18);
  Label8 = new QLabel(AtomicLogHeader, this);
  Label8->hide();
  Label5 = new QLabel(this);
  Label5->setObjectName(QStringLiteral("Label5"));
  Label5->setGeometry(6, 122, 368, 34);
  Label5->setWordWrap(true);
  Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label5->hide();
  Timer1 = new QTimer(this);
  PcTimeTimer = new QTimer(this);
  PcTimeTimer->setInterval(100);
  ConnectGuarded(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  ConnectGuarded(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  ConnectGuarded(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  ConnectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  ConnectGuarded(PcTimeTimer, &QTimer::timeout, this,
                 [this] { Label3->setText(QStringLiteral("PC Time: ") + LocalNowText()); });

  Label3->clear();
  Label4->clear();
  LastClockSet = 0;
  const QStringList servers = ReadTimeServers(Folder);
  if (!servers.isEmpty()) {
    ComboBox1->clear();
    ComboBox1->addItems(servers);
    ComboBox1->setCurrentIndex(0);
  }
  Settings = ReadAtomicSettings(Folder, ComboBox1->currentText());
  ComboBox1->setEditText(Settings.NTPhost);
  for (const QString &argument : arguments) {
    if (argument == QLatin1String("-s"))
      AutoStartRequested = true;
    if (argument == QLatin1String("-d"))
      StayHidden = AutoStartRequested = true;
  }
  Label1->setText(QStringLiteral("Synchronized: ") + ReadLastSyncStamp(Folder));
  if (AutoStartRequested)
    BitBtn3Click();
}

QString TAtomicForm::LocalNowText() const {
  return AtomicDateTimeText(QDateTimeToDateTime(CurrentClock().Now()));
}

void TAtomicForm::Log(const QString &line) {
  // The log is a record, not the program's data: a line that cannot be written
  // costs that line only.
  AppendTimeMemo(Folder, line);
}

void TAtomicForm::BitBtn1Click() {
  if (Client.Querying() || SettingClock || RefusedWhileWaiting())
    return;
  Client.Host = ComboBox1->currentText();
  Log(QStringLiteral("NTP Server : ") + Client.Host);
  CheckServerTime(false);
}

void TAtomicForm::BitBtn2Click() {
  if (Client.Querying())
    return;
  if (SettingClock) {
    RefuseSecondSetting();
    return;
  }
  if (RefusedWhileWaiting())
    return;
  Client.Host = ComboBox1->currentText();
  Log(QStringLiteral("NTP Server : ") + Client.Host);
  SynchroniseClock();
}

bool TAtomicForm::RefusedWhileWaiting() {
  // The window is in use while a download waits (and the ticks go on): a query
  // started there would run inside that wait.
  if (!NetworkWaitRunning())
    return false;
  ShowFailureLine(QStringLiteral("Not asked: a download or another time query is still "
                                 "running. Try again once it has finished."));
  return true;
}

QString TAtomicForm::QueryFailureText() const {
  switch (Client.Failure) {
  case TSNTPSend::TFailure::Busy:
    return QStringLiteral("A download or another time query was still running.");
  case TSNTPSend::TFailure::NotReached:
    return QStringLiteral("The time server ") + Client.Host +
           QStringLiteral(" could not be reached (its name was not found, or no network).");
  case TSNTPSend::TFailure::ReplyRefused:
    return QStringLiteral("The time server ") + Client.Host +
           QStringLiteral(" answered, but its reply was refused: ") + Client.RefusalReason +
           QLatin1Char('.');
  case TSNTPSend::TFailure::NoAnswer:
  case TSNTPSend::TFailure::None:
    break;
  }
  return QStringLiteral("The time server ") + Client.Host +
         QStringLiteral(" did not answer within %1 s.")
             .arg(QString::number(Client.TimeoutMs / 1000.0));
}

bool TAtomicForm::SetTimeUnasked(QString &why) {
  if (!Client.Querying() && !SettingClock) {
    Client.Host = ComboBox1->currentText();
    Log(QStringLiteral("NTP Server : ") + Client.Host);
  }
  return SynchroniseClock(false, &why);
}

void TAtomicForm::BitBtn3Click() {
  if (Timer1->isActive()) {
    Timer1->stop();
    BitBtn3->setText(QStringLiteral("Start"));
    const QString line = AtomicDateTimeText(TSNTPSend::UtcNow()) + QStringLiteral(" Stop");
    Memo1 << line;
    Log(line);
    return;
  }
  Client.Host = ComboBox1->currentText();
  Client.MaxSyncDifference = Settings.MaxSync;
  Timer1->start(Settings.RefRate * 1000);
  BitBtn3->setText(QStringLiteral("Stop"));
  for (const QString &line : {QStringLiteral(" "), QStringLiteral("NTP Server : ") + Client.Host,
                              QStringLiteral(" "), Label8->text(), AtomicLogSeparator})
    Log(line);
  CheckServerTime(true);
}

void TAtomicForm::Timer1Timer() {
  // An automatic check that falls inside another wait is left to the next one.
  if (!Client.Querying() && !SettingClock && !NetworkWaitRunning())
    CheckServerTime(true);
}

TAtomicForm::TQueryGuard::TQueryGuard(TAtomicForm &form)
    : Form(form), Enabled1(form.BitBtn1->isEnabled()), Enabled2(form.BitBtn2->isEnabled()) {
  // While the answer is awaited the window is painted but the user's input waits
  // for the end (the busy cursor says so); the buttons that would start another
  // query are off too.
  Form.BitBtn1->setEnabled(false);
  Form.BitBtn2->setEnabled(false);
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

TAtomicForm::TQueryGuard::~TQueryGuard() {
  QGuiApplication::restoreOverrideCursor();
  // The wait held the user's input back. What was given meanwhile is delivered
  // now, while the buttons are still off as the user saw them: a click on a
  // greyed Show Time or Set Time does nothing, not another query after this one.
  // A window never shown (the scheduled synchronisation's) had no buttons to
  // click; and no handler runs while an error unwinds.
  if (Form.isVisible() && std::uncaught_exceptions() == 0)
    QCoreApplication::processEvents();
  Form.BitBtn1->setEnabled(Enabled1);
  Form.BitBtn2->setEnabled(Enabled2);
}

void TAtomicForm::NoteKissOfDeath() {
  if (Client.KissCode.isEmpty())
    return;
  QString code;
  for (const char c : Client.KissCode)
    code += (c >= 0x20 && c < 0x7F) ? QLatin1Char(c) : QLatin1Char('?');
  QString line = AtomicDateTimeText(TSNTPSend::UtcNow()) +
                 QStringLiteral(" Server asks for no more requests (") + code + QLatin1Char(')');
  // Polling a server that said so would be abuse; it waits until the user asks.
  if (Timer1->isActive()) {
    Timer1->stop();
    BitBtn3->setText(QStringLiteral("Start"));
    line += QStringLiteral(": automatic checking stopped");
  }
  Memo1 << line;
  Log(line);
}

void TAtomicForm::ShowFailureLine(const QString &text) {
  Label5->setText(text);
  Label5->setVisible(!text.isEmpty());
  // Two lines at least; a longer reason (a refused reply) grows the window with it.
  const int height = std::max(34, Label5->heightForWidth(368));
  Label5->setFixedHeight(height);
  setFixedSize(380, text.isEmpty() ? 134 : 126 + height);
}

void TAtomicForm::RefuseSecondSetting() {
  const QString line = AtomicDateTimeText(TSNTPSend::UtcNow()) +
                       QStringLiteral(" Set Time refused: an earlier Set Time still waits for "
                                      "the clock to be set");
  Memo1 << line;
  Log(line);
}

void TAtomicForm::CheckServerTime(bool automatic) {
  if (Client.Querying() || SettingClock)
    return;
  const TQueryGuard guard(*this);
  const bool answered = Client.QueryServer();
  const double utcNow = TSNTPSend::UtcNow();
  QString line;
  if (answered) {
    line = AtomicResultLine(utcNow, Client.ServerTime, Client.Offset, Client.Delay, QString());
    const double local = QDateTimeToDateTime(CurrentClock().Now());
    Label3->setText(QStringLiteral("PC Time: ") + AtomicDateTimeText(local));
    Label4->setText(QStringLiteral("NT Time: ") +
                    AtomicDateTimeText(local + Client.Offset / 86400) +
                    QStringLiteral(", Difference: ") + QString::asprintf("%1.3f", Client.Offset) +
                    QStringLiteral("s"));
    ShowFailureLine(QString());
    Memo1 << line;
    Log(line);
    if (automatic && std::fabs(Client.Offset) > Settings.MinSync &&
        (utcNow - LastClockSet) * 86400 > Settings.SyncEvery) {
      // The automatic checks run unattended: they ask for no password.
      SynchroniseClock(false);
      LastClockSet = TSNTPSend::UtcNow();
    }
  } else {
    line = AtomicDateTimeText(utcNow) + QStringLiteral(" Server or connection error!");
    // Which failure it was: no answer, a refused reply and why, no server.
    ShowFailureLine(QueryFailureText());
    Memo1 << line;
    Log(line);
    NoteKissOfDeath();
  }
  TrimTimeLog(Memo1);
}

bool TAtomicForm::SynchroniseClock(bool mayAsk, QString *why) {
  QString failure;
  const struct TWhy {
    QString *Out;
    QString &Text;
    ~TWhy() {
      if (Out)
        *Out = Text;
    }
  } reported{why, failure};
  if (Client.Querying()) {
    failure = QStringLiteral("A time query of the Atomic Clock window still waits for its answer.");
    return false;
  }
  if (SettingClock) {
    RefuseSecondSetting();
    failure = QStringLiteral("An earlier Set Time still waits for the clock to be set.");
    return false;
  }
  const TQueryGuard guard(*this);
  // The setting may wait long for the user's password, with the window served:
  // its PC time runs meanwhile, and the moment it moves shows.
  SettingClock = true;
  PcTimeTimer->start();
  const struct TSettingEnd {
    TAtomicForm &Form;
    ~TSettingEnd() {
      Form.PcTimeTimer->stop();
      Form.SettingClock = false;
    }
  } settingEnd{*this};
  bool clockSet = false;
  const bool answered = Client.QueryServerAndSetClock(clockSet, mayAsk);
  const double utcNow = TSNTPSend::UtcNow();
  QString line;
  if (!answered) {
    line = AtomicDateTimeText(utcNow) + QStringLiteral(" Server or connection error!");
    failure = QueryFailureText();
    ShowFailureLine(QStringLiteral("Failed! ") + failure);
  } else {
    // A setting that did not happen says why, where the program knows.
    QString failed = QStringLiteral("Failed!");
    if (!Client.ClockSetFailure.isEmpty())
      failed += QLatin1Char(' ') + Client.ClockSetFailure;
    line = AtomicResultLine(utcNow, Client.ServerTime, Client.Offset, Client.Delay,
                            clockSet ? QStringLiteral("OK!") : failed);
    ShowFailureLine(clockSet ? QString() : failed);
    const QDateTime localNow = CurrentClock().Now();
    const double local = QDateTimeToDateTime(localNow);
    Label3->setText(QStringLiteral("PC Time: ") + AtomicDateTimeText(local));
    if (clockSet) {
      Label4->setText(QStringLiteral("NT Time: ") +
                      AtomicDateTimeText(local + Client.Offset / 86400));
      const QString stamp = SyncStampText(localNow);
      WriteSyncStamp(Folder, stamp);
      Label1->setText(QStringLiteral("Synchronized: ") + stamp);
      if (OnSynchronised)
        OnSynchronised(Label1->text());
    } else {
      Label4->setText(QStringLiteral("NT Time: ") +
                      AtomicDateTimeText(local + Client.Offset / 86400) +
                      QStringLiteral(", Difference: ") + QString::asprintf("%1.3f", Client.Offset));
      failure = Client.ClockSetFailure.isEmpty()
                    ? QStringLiteral("The system did not set the clock.")
                    : Client.ClockSetFailure;
    }
  }
  Memo1 << line;
  Log(line);
  if (!answered)
    NoteKissOfDeath();
  return answered && clockSet;
}

void TAtomicForm::FormClose() {
  Settings.NTPhost = ComboBox1->currentText();
  WriteAtomicSettings(Folder, Settings);
  Label3->clear();
  Label4->clear();
  hide();
}

void TAtomicForm::closeEvent(QCloseEvent *event) {
  GuardedHandlerCall([&] {
    FormClose();
    event->ignore();
  });
}

void TAtomicForm::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  raise();
}

void TAtomicForm::paintEvent(QPaintEvent *event) {
  // Under "-d" the window works unseen.
  if (StayHidden) {
    QTimer::singleShot(0, this, &QWidget::hide);
    return;
  }
  QWidget::paintEvent(event);
}
