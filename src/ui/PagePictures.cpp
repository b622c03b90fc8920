// The pictures behind the Calendar, Moon Phases, Events and Astronomy pages: the
// month picture of the chosen pack, the pictures chosen from the Options
// thumbnails, the brightness sliders over them and the default look.
#include "app/AppError.h"
#include "app/GuardedSlot.h"
#include "app/OptionsPage.h"
#include "app/PagesF.h"
#include "astronomy/AstronomyPage.h"
#include "astronomy/MoonPage.h"
#include "calendar/CalendarPage.h"
#include "calendar/DayViewControls.h"
#include "calendar/OnThisDayPage.h"
#include "organiser/EventsPage.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/HomeClock.h"
#include "platform/PathResolver.h"
#include "ui/CatalogPage.h"
#include "ui/JpegReader.h"
#include "ui/MonthPicture.h"
#include "ui/PictureButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace {

// Builds a brightness caption from a slider position; for example, 40 gives "[40]".
QString PositionCaption(int position) {
  return QStringLiteral("[") + QString::number(position) + QStringLiteral("]");
}

// Indexed by the pack selector's entry, 0 to 2, which is NaturePack less one.
const char *const kPackCaptions[3] = {"Nature 1", "Nature 2", "Nature 3"};

} // namespace

// Wires the picture controls of the Options, Events, Moon and Astronomy pages; the Events
// brightness label toggles through fxLabel15Click.
void TForm1::ConnectPictureControls() {
  Options().ConnectPictureGroup();
  Events().OnBrightnessLabelClick([this] { fxLabel15Click(); });
  Moon().ConnectPicturePane();
  Astronomy().ConnectPicturePane();
}

void TOptionsPage::ConnectPictureGroup() {
  new TPictureButton(ThumbNail0, [this] { ThumbNail0Click(); });
  new TPictureButton(ThumbNail1, [this] { ThumbNail1Click(); });
  new TPictureButton(Thumbnail2, [this] { Thumbnail2Click(); });
  new TPictureButton(Thumbnail3, [this] { Thumbnail3Click(); });
  ThumbNail0->setToolTip(QStringLiteral("Calendar Image"));
  ThumbNail1->setToolTip(QStringLiteral("Moon Phases Image"));
  Thumbnail2->setToolTip(QStringLiteral("Events Image"));
  Thumbnail3->setToolTip(QStringLiteral("Astronomy Image"));
  ConnectGuarded(ComboBox6, &QComboBox::activated, &Form, [this] { ComboBox6Change(); });
  // The filter returns false, so after the right-click defaults run the press still reaches the
  // button.
  new TMouseDownFilter(BitBtnApply, [this](QMouseEvent *event) {
    BitBtnApplyMouseDown(event->button());
    return false;
  });
}

// Loads the month picture for ShownMonth from the chosen pack. MonthPicture, PictureMonth and the
// load count change only after the read succeeds; a file that exists but does not decode throws
// instead.
void TForm1::ChangeView() {
  const QString file =
      ProgramFolder + MonthPictureName(ShownMonth, NaturePack, HomeLocation.HomeLatitude);
  FileError(file); // a missing month picture ends the program
  QImage picture;
  QString error;
  // The name uses backslashes and is relative to ProgramFolder, so it is resolved before opening;
  // the message keeps the unresolved name.
  if (!ReadJpegFile(ResolvePath(file), picture, error))
    throw EAppError(QStringLiteral("Unable to read the picture %1: %2").arg(file, error));
  MonthPicture = picture;
  PictureMonth = ShownMonth;
  ++MonthPictureLoads;
  Calendar().ShowMonthPicture(MonthPicture);
  Options().ShowThumbnail(0, MonthPicture);
}

void TCalendarPage::ShowMonthPicture(const QImage &picture) {
  if (StarSignImage)
    StarSignImage->setPixmap(QPixmap::fromImage(picture));
}

void TOptionsPage::ComboBox6Change() {
  Form.DecodePendingPictures();
  // Picking a pack drops any user calendar picture, and ChangeView at the end then shows the
  // pack's own month picture.
  Form.UserCalendarImage = false;
  const int entry = ComboBox6->currentIndex();
  bool shown = false;
  // An index of -1 (nothing chosen) or above 2 goes straight to the pack 1 fallback.
  if (entry >= 0 && entry < 3) {
    Form.NaturePack = entry + 1;
    const QString folder = QStringLiteral("Seasons_Nature_0%1").arg(Form.NaturePack);
    const QString file =
        ResolvePath(Form.ProgramFolder + folder + QStringLiteral("\\Template.jpg"));
    QString error;
    QImage picture;
    // A pack whose sample is missing or unreadable is not a pack to show.
    if (QFileInfo(file).isFile() && ReadJpegFile(file, picture, error)) {
      Form.NaturePackPicture = picture;
      Form.Catalog().SetPackCaption(QString::fromLatin1(kPackCaptions[entry]));
      shown = true;
    }
  }
  // Pack 1 is the last resort. If its sample is missing, FileError ends the program as it does for
  // a month picture; a sample that exists but does not decode throws.
  if (!shown) {
    Form.NaturePack = 1;
    const QString file = Form.ProgramFolder + QStringLiteral("Seasons_Nature_01\\Template.jpg");
    Form.FileError(file);
    QString error;
    if (!ReadJpegFile(ResolvePath(file), Form.NaturePackPicture, error))
      throw EAppError(QStringLiteral("Unable to read the picture %1: %2").arg(file, error));
    Form.Catalog().SetPackCaption(QString::fromLatin1(kPackCaptions[0]));
  }
  Form.Catalog().ShowPackSample(Form.NaturePackPicture);
  Form.ChangeView();
}

// Runs action, here a file or message dialog, with the top-most windows restored when AlwaysOnTop
// is set. Afterwards the checkbox, not AlwaysOnTop, decides whether they are made top-most again,
// so a change made during the action counts.
void TForm1::KeepOnTopAround(const std::function<void()> &action) {
  if (AlwaysOnTop)
    RestoreTopMosts();
  action();
  if (Options().AlwaysOnTopChecked()) {
    NormalizeTopMosts();
    SetTopMostBand(this, true);
  }
}

bool TOptionsPage::ChoosePicture(QString &file, QImage &picture) {
  QString name;
  // The filter is a description and a pattern joined by '|'; the dialog opens in the program's
  // Backgrounds folder.
  if (!OpenFileName(QString(), ResolvePath(Form.ProgramFolder + QStringLiteral("Backgrounds")),
                    QStringLiteral("JPEG files (*.jpg)|*.JPG"), name))
    return false;
  QString error;
  QImage read;
  // The check ignores case, so .JPG and .jpg pass while .jpeg is refused.
  if (QFileInfo(name).suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) != 0) {
    MessageDlg(QStringLiteral("Not a recognized file type!"), TMsgKind::Error, TMsgButtons::Ok);
    return false;
  }
  if (!ReadJpegFile(name, read, error)) {
    // A file that does not decode is refused by name; the page keeps its picture.
    MessageDlg(QStringLiteral("The picture %1 could not be read.\r%2").arg(name, error),
               TMsgKind::Error, TMsgButtons::Ok);
    return false;
  }
  // file and picture are written only on success, so a cancel or a refusal leaves the caller's
  // values as they were.
  file = name;
  picture = read;
  return true;
}

void TOptionsPage::SetPagePicture(int pane, const QString &file, const QImage &picture) {
  struct TPane {
    QString &File;
    QImage &Base;
    void (TForm1::*Apply)();
  };
  // Pane 0 is Moon Phases, 1 is Events and 2 is Astronomy; pane must be within 0 to 2.
  const TPane panes[3] = {
      {Form.MoonPhasePictureFile, Form.MoonPhaseBaseBitmap, &TForm1::ApplyMoonPhaseImageBrightness},
      {Form.EventsPictureFile, Form.EventsBaseBitmap, &TForm1::ApplyEventsImageBrightness},
      {Form.SunMoonPictureFile, Form.AstronomyBaseBitmap, &TForm1::ApplySunAndMoonImageBrightness}};
  Form.DecodePendingPictures();
  const TPane &p = panes[pane];
  // The settings keep the name as a short text.
  p.File = LeftCharacters(file, 255);
  // The base is kept as RGB888 whatever format the chosen picture came in.
  p.Base = picture.convertToFormat(QImage::Format_RGB888);
  // The thumbnails after the Calendar page's own: Moon Phases, Events, Astronomy.
  ShowThumbnail(pane + 1, picture);
  (Form.*p.Apply)();
}

// The three thumbnail handlers differ only in the pane they pass to SetPagePicture.
void TOptionsPage::ThumbNail1Click() {
  Form.KeepOnTopAround([this] {
    QString file;
    QImage picture;
    if (ChoosePicture(file, picture))
      SetPagePicture(0, file, picture);
  });
}

void TOptionsPage::Thumbnail2Click() {
  Form.KeepOnTopAround([this] {
    QString file;
    QImage picture;
    if (ChoosePicture(file, picture))
      SetPagePicture(1, file, picture);
  });
}

void TOptionsPage::Thumbnail3Click() {
  Form.KeepOnTopAround([this] {
    QString file;
    QImage picture;
    if (ChoosePicture(file, picture))
      SetPagePicture(2, file, picture);
  });
}

// Answering No returns to the pack's month picture; answering Yes and then cancelling or choosing
// an unreadable file changes nothing.
void TOptionsPage::ThumbNail0Click() {
  Form.KeepOnTopAround([this] {
    if (MessageDlg(QStringLiteral("Do you wish to use a user-defined calendar image?"),
                   TMsgKind::Confirmation, TMsgButtons::YesNo) != TMsgResult::Yes) {
      Form.UserCalendarImage = false;
      UserImageCheckBox->setChecked(false);
      Form.ChangeView();
      return;
    }
    QString file;
    QImage picture;
    if (!ChoosePicture(file, picture))
      return;
    Form.UserCalendarImageFile = file;
    Form.MonthPicture = picture;
    // The user picture is recorded as the picture of the shown month, as ChangeView records a pack
    // picture.
    Form.PictureMonth = Form.ShownMonth;
    Form.Calendar().ShowMonthPicture(Form.MonthPicture);
    ShowThumbnail(0, Form.MonthPicture);
    Form.UserCalendarImage = true;
    UserImageCheckBox->setChecked(true);
  });
}

// The picture is redrawn first; the caption and the saved brightness then follow the slider
// position.
void TMoonPage::TrackBar3Change() {
  Form.ApplyMoonPhaseImageBrightness();
  ShowBrightnessCaption(PositionCaption(Brightness()));
  Form.MoonBrightness = Brightness();
}

void TAstronomyPage::TrackBar4Change() {
  Form.ApplySunAndMoonImageBrightness();
  ShowBrightnessCaption(PositionCaption(Brightness()));
  Form.AstronomyBrightness = Brightness();
}

// Each brightness label toggles its own page's slider and hides the other sliders it lists; none
// of the three hides the Astronomy slider.
void TForm1::fxLabel15Click() {
  Events().ToggleBrightnessSlider();
  Moon().HideBrightnessSlider();
}

void TForm1::fxLabel16Click() {
  Moon().ToggleBrightnessSlider();
  Events().HideBrightnessSlider();
}

void TForm1::fxLabel17Click() {
  Astronomy().ToggleBrightnessSlider();
  Events().HideBrightnessSlider();
  Moon().HideBrightnessSlider();
}

// A right-click on Apply restores the default settings; other buttons are ignored here and reach
// the button as usual.
void TOptionsPage::BitBtnApplyMouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton)
    return;
  // Each box whose state changes runs its own click behaviour.
  MiniCalendarBox->setCurrentIndex(MiniCalendarBox->findText(QStringLiteral("Next Two Months")));
  MiniCalendarBoxChange();
  CheckBox13->setChecked(false);
  CheckBox15->setChecked(true);
  CheckBox21->setChecked(true);
  CheckBox22->setChecked(true);
  CheckBox14->setChecked(false);
  DateTimePicker2->setDate(HomeToday());
  Form.OnThisDay().QuoteButClick();
  const struct {
    QCheckBox *Box;
    bool On;
  } boxes[] = {{SunMonCheckBox, false}, {OnTopCheckBox, false}, {Hour24CheckBox, false},
               {CheckBox16, true},      {CheckBox17, true},     {CheckBox6, true},
               {CheckBox10, true},      {CheckBox1, false},     {CheckBox5, true},
               {CheckBox11, false},     {CheckBox2, false},     {CheckBox19, false},
               {CheckBox20, false},     {CheckBox3, true},      {CheckBox4, true}};
  for (const auto &b : boxes)
    b.Box->setChecked(b.On);
  // Each default picture that is there becomes its page's picture; one that is
  // missing or unreadable is passed over.
  const struct {
    const char *File;
    int Pane;
  } pictures[] = {{"Backgrounds\\Sea3.JPG", 1},
                  {"Backgrounds\\NEBULA.JPG", 2},
                  {"Backgrounds\\Apollo 11 Spaceman_580.JPG", 0}};
  // The stored name is the unresolved program-folder name, while the existence check and the read
  // use the resolved path.
  for (const auto &p : pictures) {
    const QString file = Form.ProgramFolder + QString::fromLatin1(p.File);
    QImage picture;
    QString error;
    if (QFileInfo(ResolvePath(file)).isFile() && ReadJpegFile(ResolvePath(file), picture, error))
      SetPagePicture(p.Pane, file, picture);
  }
  // setCurrentIndex does not emit activated, the signal ComboBox6Change is connected to, so the
  // handler is called directly to load pack 1.
  ComboBox6->setCurrentIndex(0);
  ComboBox6Change();
  MessageDlg(QStringLiteral("Saxbrin default settings now activated."), TMsgKind::Information,
             TMsgButtons::Ok);
}
