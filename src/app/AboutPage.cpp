// The About page's actions: small pieces of system information on the labels'
// right button, the timing test, the date action and the picture's fade; and the
// Help page's installation notices.
#include "app/AboutPage.h"
#include "app/HelpPage.h"
#include "app/PagesF.h"

#include "app/AstroLibrary.h"
#include "app/PagesOnFirstVisit.h"
#include "app/Registry.h"
#include "astronomy/LibraryAstroEntries.h"
#include "astronomy/TenYearBenchmark.h"
#include "calendar/DayViewControls.h"
#include "calendar/FormatDateTime.h"
#include "platform/Clock.h"
#include "platform/Connection.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/KeyState.h"
#include "platform/OSVersion.h"
#include "platform/PathResolver.h"
#include "platform/Sound.h"
#include "tools/SystemServices.h"
#include "ui/Brightness.h"
#include "ui/components/fxLabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// The encyclopedia page that the title opens.
const char kEncyclopediaPage[] = "https://en.wikipedia.org/wiki/Calendar";

// The version line of the program's About information, without naming the
// systems it once ran on.
const char kReleaseLine[] = "v1.02 - 15th September 2008 (Release 1)";

// A press on a label goes to its handler with the button; a press of the left
// button is also the label's click.
void OnPress(QWidget *label, std::function<void(Qt::MouseButton)> press,
             std::function<void()> click = {}) {
  // A null label gets no filter, and both handlers are dropped without being called.
  if (!label)
    return;
  new TMouseDownFilter(label,
                       [press = std::move(press), click = std::move(click)](QMouseEvent *event) {
                         // For each press the press handler runs first, then the click handler
                         // only for the left button; the callback returns false every time.
                         if (press)
                           press(event->button());
                         if (click && event->button() == Qt::LeftButton)
                           click();
                         return false;
                       });
}

} // namespace

// Only the form is bound here; the progress bar is created and the labels' presses are wired
// later, by ConnectAboutPage.
TAboutPage::TAboutPage(TForm1 &form) : Form(form) {}

void TAboutPage::ConnectAboutPage() {
  ProgressBar2 = new QProgressBar(Form.AboutTabSheet);
  ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
  ProgressBar2->setGeometry(6, 428, 516, 10);
  // Benchmark resets the bar to 0 and then sets its value from the years-done callback, so the
  // range stops at 10 for the ten years it times.
  ProgressBar2->setRange(0, 10);
  ProgressBar2->setTextVisible(false);
  ProgressBar2->hide();

  // About274 and About273 get both a press handler and the left-button date action; Label273 gets
  // only the click, and the labels below get only a press handler.
  OnPress(
      About274, [this](Qt::MouseButton b) { About274MouseDown(b); }, [this] { About274Click(); });
  OnPress(
      About273, [this](Qt::MouseButton b) { About273MouseDown(b); }, [this] { About273Click(); });
  OnPress(Label273, nullptr, [this] { Label273Click(); });
  OnPress(About83, [this](Qt::MouseButton b) { About83MouseDown(b); });
  OnPress(About348, [this](Qt::MouseButton b) { About348MouseDown(b); });
  OnPress(About209, [this](Qt::MouseButton b) { About209MouseDown(b); });
  OnPress(About651, [this](Qt::MouseButton b) { About651MouseDown(b); });
  OnPress(Label645, [this](Qt::MouseButton b) { Label645MouseDown(b); });
  About651->setCursor(Qt::PointingHandCursor);
  About651->setToolTip(QStringLiteral("Click to time ten years of sun and moon rise times; "
                                      "right-click for the system's language"));
}

// The action happens only on the one shown day, month and year this test names. On that day the
// tune plays if its file exists, and the message box appears only when it does not.
void TAboutPage::AboutDateAction() {
  if (Form.ShownDay != 23 || Form.ShownMonth != 1 || Form.ShownYear != 1971)
    return;
  const QString tune = ResolvePath(Form.ProgramFolder + QStringLiteral("On This Day\\Italy.Mid"));
  if (QFileInfo(tune).isFile()) {
    PlaySoundFile(tune);
    return;
  }
  MessageDlg(QStringLiteral("Saturday, 23rd January 1971.\r\rSome dates are worth remembering."),
             TMsgKind::Warning, TMsgButtons::Ok);
}

// All three clicks share AboutDateAction, so they behave the same.
void TAboutPage::Label273Click() {
  AboutDateAction();
}
void TAboutPage::About274Click() {
  AboutDateAction();
}
void TAboutPage::About273Click() {
  AboutDateAction();
}

// About274 is the shared information line: About273 and About83 also write to it, and FadeOut
// clears it. When OSVersionCode is below 5, this press leaves the caption unchanged.
void TAboutPage::About274MouseDown(Qt::MouseButton button) {
  if (OSVersionCode() < 5)
    return;
  SetCaption(About274, button == Qt::RightButton
                           ? ProcessorName() + QStringLiteral(", ") + ProcessorIdentifier()
                           : QString());
}

void TAboutPage::About273MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton) {
    SetCaption(About274, QString());
    return;
  }
  // The status that RegRead fills is never checked, so the caption shows whatever path is left
  // after the read, starting from empty.
  int status = 0;
  QString path;
  Form.RegRead(QString::fromLatin1(RegistryKeys::Veltrano), QStringLiteral("Path"), status, path);
  SetCaption(About274, path);
}

void TAboutPage::About83MouseDown(Qt::MouseButton button) {
  SetCaption(About274, button == Qt::RightButton ? QString::fromLatin1(kReleaseLine) : QString());
}

// The right button only shows Label371. Any other button hides it and reports the session start.
void TAboutPage::About348MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    Label371->show();
    return;
  }
  Label371->hide();
  // The start is now minus the uptime in days. For example, at noon with an uptime of 1.5 days,
  // the start is midnight of the day before.
  const TDateTime started = QDateTimeToDateTime(HomeNow()) - UptimeDays();
  MessageDlg(QStringLiteral("System session started on:\r\r") +
                 FormatDateTime(QStringLiteral("dddd, d mmmm yyyy"), started) +
                 QStringLiteral(" at ") + FormatDateTime(QStringLiteral("h:nn am/pm"), started),
             TMsgKind::Information, TMsgButtons::Ok);
}

// The right button sets the form's busy cursor and any other button restores the default; both
// clear Label371.
void TAboutPage::About209MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    Form.setCursor(Qt::BusyCursor);
  else
    Form.unsetCursor();
  SetCaption(Label371, QString());
}

void TAboutPage::About651MouseDown(Qt::MouseButton button) {
  // Any button other than the right one starts the timing.
  if (button == Qt::RightButton)
    ShowMessage(QStringLiteral("System Language: ") + GetLocaleText(4097));
  else
    Benchmark();
}

void TAboutPage::Label645MouseDown(Qt::MouseButton button) {
  // Left and middle presses both open the encyclopedia page; only the right button checks the
  // connection, whose kind InternetConnectionType writes into kind.
  if (button != Qt::RightButton) {
    Form.OpenWebSite(QString::fromLatin1(kEncyclopediaPage));
    return;
  }
  QString kind;
  if (InternetConnectionType(kind))
    MessageDlg(kind + QStringLiteral(" connection detected!"), TMsgKind::Information,
               TMsgButtons::Ok);
  else
    MessageDlg(QStringLiteral("No Modem/Broadband connection detected!"), TMsgKind::Warning,
               TMsgButtons::Ok);
}

void THelpPage::Help19MouseDown(Qt::MouseButton) {
  // The modifiers are tested in the order Ctrl, Shift, Alt, and the first one held wins. With none
  // held, or the button alone, nothing happens.
  if (IsCtrlDown()) {
    MessageDlg(QStringLiteral("Upgrade to Veltrano 2008, v1.02 successful.\r"
                              "Build 1, Monday 15th September 2008."),
               TMsgKind::Information, TMsgButtons::Ok);
  } else if (IsShiftDown()) {
    MessageDlg(QStringLiteral("Veltrano 2008, v1.02 successfully installed!\r"
                              "Build 1, Monday 15th September 2008."),
               TMsgKind::Information, TMsgButtons::Ok);
  } else if (IsAltDown()) {
    // Only an Ok answer switches to the location page and opens its details.
    if (MessageDlg(QStringLiteral("Veltrano v1.02 has reset your 8 favoured locations to "
                                  "default.\rThis is due to changes in Daylight Saving Time in "
                                  "2008 for USA.\r\rPlease now choose your home and favoured "
                                  "locations."),
                   TMsgKind::Warning, TMsgButtons::Ok) == TMsgResult::Ok) {
      Form.PageControl1->setCurrentIndex(TForm1::LocationPage);
      Form.Details1Click();
    }
  }
}

void TAboutPage::Benchmark() {
  // This returns before the bar or the override cursor is shown, so there is nothing to undo on
  // this path.
  if (!AstroLibHandle().IsLoaded()) {
    MessageDlg(QStringLiteral("The astronomy library is not loaded, so there is nothing to time."),
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  ProgressBar2->setValue(0);
  ProgressBar2->show();
  ProgressBar2->repaint();
  // This override cursor is paired with restoreOverrideCursor after the timing.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TLibraryAstroEntries lib(AstroLibHandle());
  int spring = Form.HomeLocation.HomeUkFlag;
  // The monotonic clock always has a high-resolution counter on this system.
  QElapsedTimer counter;
  counter.start();
  // The run starts at year 2000. The bar is repainted at each callback because no events are
  // processed while the run lasts.
  TenYearsOfSunAndMoonTexts(lib, Form.AstroHome(), spring, 2000, Form.Settings().Use24HourClock(),
                            TCalendarMode{Form.CalendarMode, Form.Changeover1752},
                            [this](int years) {
                              ProgressBar2->setValue(years);
                              ProgressBar2->repaint();
                            });
  // Nanoseconds become seconds; for example, 2,500,000,000 ns gives 2.5.
  const double seconds = static_cast<double>(counter.nsecsElapsed()) / 1e9;
  QApplication::restoreOverrideCursor();
  ProgressBar2->hide();
  ShowMessage(BenchmarkMessage(seconds));
}

void TAboutPage::FadeOut() {
  // Without the picture label there is nothing to fade, and the texts keep their state.
  if (!AboutImg)
    return;
  Form.DecodePendingPictures();
  // The same six labels are hidden before the fade and shown again after it; null ones are skipped
  // both times.
  QLabel *const texts[] = {Label645, About651, About273, About83, About348, About209};
  for (QLabel *text : texts)
    if (text)
      text->hide();
  SetCaption(About274, QString());
  // Each step is painted at once: the fade is the sequence of repaints, with no
  // pause and no event loop between them.
  const QSize size = AboutImg->size();
  // The loop includes both 0 and kFadeLastStep, giving kFadeLastStep + 1 frames. FadeStepShown,
  // when set, hears each step after that step's frame is painted.
  for (int step = 0; step <= kFadeLastStep; ++step) {
    AboutImg->setPixmap(QPixmap::fromImage(FadedImage(AboutBitmap, step, size)));
    AboutImg->repaint();
    if (FadeStepShown)
      FadeStepShown(step);
  }
  for (QLabel *text : texts)
    if (text)
      text->show();
}

void TAboutPage::ShowVersionTexts(const QString &version, const QString &thanks) {
  // Version and thanks are captured by value, so the deferred callback does not depend on the
  // caller's strings.
  WhenPageMade(Form, TForm1::AboutPage, [this, version, thanks] {
    // The line ends at 564 on a page that wide; here it ends with the About
    // picture. The label fits the text from its right edge.
    const int right = std::min(564, AboutImg->x() + AboutImg->width());
    // For example, a picture at x 40 with width 500 gives right = 540. A label 100 wide then moves
    // to x 441, so its last pixel column is 540.
    AboutVersionLabel->move(right + 1 - AboutVersionLabel->width(), AboutVersionLabel->y());
    SetCaption(AboutVersionLabel, version);
    SetCaption(About651, thanks);
  });
}

void TAboutPage::ShowStartCount(int count) {
  // The count is formatted once, when the call is made, not when the callback runs.
  WhenPageMade(Form, TForm1::AboutPage,
               [this, text = QString::number(count)] { SetCaption(AboutStartCountLabel, text); });
}

void TAboutPage::ShowSystemLine(const QString &line) {
  WhenPageMade(
      Form, TForm1::AboutPage,
      [this, line] {
        QLabel *const label = About348;
        if (!label)
          return;
        // The label fits the text, then ends at x = 565.
        SetCaption(label, line);
        // For example, a label 200 wide moves to x 365 after its caption sets its width.
        label->move(565 - label->width(), label->y());
      },
      &About348);
}

void TAboutPage::ShowTitleAnswersClicks() {
  // The cursor change is deferred like the other texts, and the target label's address is passed
  // along with it.
  WhenPageMade(
      Form, TForm1::AboutPage, [this] { About273->setCursor(Qt::PointingHandCursor); }, &About273);
}

void TAboutPage::SetPicture(const QImage &picture) {
  // The image is stored even before the page exists, which is the bitmap FadeOut uses. The
  // callback reads AboutBitmap when it runs, so the most recent picture is the one shown.
  AboutBitmap = picture;
  WhenPageMade(Form, TForm1::AboutPage, [this] {
    if (AboutImg)
      AboutImg->setPixmap(QPixmap::fromImage(AboutBitmap));
  });
}
