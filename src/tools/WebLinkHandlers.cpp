// The web links: the one routine that opens every web address of the program,
// and the link handlers of the Convert, On This Day and Help pages and the menus.
#include "app/HelpPage.h"
#include "app/PagesF.h"
#include "worldtime/LocationPage.h"

#include "calendar/DateTexts.h"
#include "calendar/OnThisDayPage.h"
#include "platform/Connection.h"
#include "platform/Dialogs.h"
#include "platform/KeyState.h"
#include "platform/UrlOpener.h"
#include "printing/preview/PrevPrinter.h"
#include "tools/ConversionPage.h"
#include "tools/NewsFile.h"
#include "tools/WebLinks.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

void TForm1::OpenWebSite(const QString &address) {
  // A link whose key the news file never held has no address: the browser would
  // open nothing and the warning would blame it.
  if (address.trimmed().isEmpty()) {
    MessageDlg(QStringLiteral("No web address is known for this link yet."), TMsgKind::Information,
               TMsgButtons::Ok);
    return;
  }
  QString kind;
  // A machine that is offline would be asked to dial here; this system brings its
  // connections up by itself, so there is nothing to dial.
  InternetConnectionType(kind);
  if (IsCtrlDown())
    MessageDlg(QStringLiteral("Internet Explorer is not available on this system.\r"
                              "The page opens in the default Internet browser."),
               TMsgKind::Information, TMsgButtons::Ok);
  if (!OpenWebLink(address))
    return;
  // The browser's own window cannot be seen from here (only this program's windows
  // can), so it is neither brought to the front nor switched to full screen.
  if (QWidget *browser = FindWindowWithTitleText(QStringLiteral("Firefox")))
    browser->raise();
}

QWidget *TForm1::FindWindowWithTitleText(const QString &text) const {
  const QWidgetList windows = QApplication::topLevelWidgets();
  const auto found = std::find_if(windows.begin(), windows.end(), [&](QWidget *window) {
    return window->isVisible() && window->windowTitle().left(255).contains(text);
  });
  return found == windows.end() ? nullptr : *found;
}

// --- The Convert page ---

void TConversionPage::ToolButton30Click() {
  // The window as it stands, at the size it has on the screen, in the top left
  // corner of the page.
  const QImage picture = Form.grab().toImage();
  TPreviewPrinter printer;
  printer.Title = Form.windowTitle();
  printer.BeginDoc();
  TPageCanvas &canvas = printer.Canvas();
  const TDeviceMetrics &device = printer.Metrics();
  const double scale = double(device.HorzRes) / ScreenPixelsPerInch();
  int width = int(picture.width() * scale);
  int height = int(picture.height() * scale);
  const int margin = device.HorzRes / 2;
  const int room = device.PhysWidth - 2 * margin;
  if (width > room && width > 0) {
    height = int(double(height) * room / width);
    width = room;
  }
  canvas.StretchDraw(margin, margin, margin + width, margin + height, picture);
  printer.EndDoc();
  PrintOrSavePdf(printer);
}

void TConversionPage::ToolButton31Click() {
  Form.OpenWebSite(MarketPageFor(Form.HomeLocation.HomeTimeZone));
}
void TConversionPage::BitBtn39Click() {
  Form.OpenWebSite(Form.WebLinkText(QStringLiteral("Tax")));
}
void TConversionPage::BitBtn36Click() {
  Form.OpenWebSite(Form.WebLinkText(QStringLiteral("Tourist")));
}
void TConversionPage::BitBtn6Click() {
  Form.OpenWebSite(Form.WebLinkText(QStringLiteral("Body")));
}
void TConversionPage::BitBtn38Click() {
  Form.OpenWebSite(Form.WebLinkText(QStringLiteral("Clothing")));
}
void TConversionPage::BitBtn37Click() {
  Form.OpenWebSite(Form.WebLinkText(QStringLiteral("Flexible")));
}
void TConversionPage::BitBtn3Click() {
  Form.OpenWebSite(Form.WebLinkText(QStringLiteral("Convert")));
}
void TConversionPage::BitBtn35Click() {
  Form.OpenWebSite(Form.WebLinkText(QStringLiteral("Unit")));
}

// --- The On This Day page ---

void TOnThisDayPage::BitBtn46Click() {
  Form.OpenWebSite(
      BirthdaysAddress(Form.WebLinkText(QStringLiteral("History2")), OnThisDayPicker->date()));
}

void TOnThisDayPage::BitBtn46MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    Form.OpenWebSite(FixedWebAddress(TFixedWebPage::YearByYear));
}

void TOnThisDayPage::BitBtn47Click() {
  Form.OpenWebSite(HoroscopeAddress(Form.StarSignChoice));
}

void TOnThisDayPage::BitBtn48Click() {
  WeatherMenu->popup(Form.pos() + QPoint(291, 117));
}

void TOnThisDayPage::BitBtn48MouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton)
    Form.OpenWebSite(Form.WebLinkText(QStringLiteral("Weather")));
}

void TOnThisDayPage::OpenCountryLink(const QString &base, Qt::MouseButton button) {
  Form.OpenWebSite(Form.WebLinkText(
      CountryLinkKey(base, Form.Location().ShownCountry(), button == Qt::LeftButton)));
}

void TOnThisDayPage::BitBtn49MouseDown(Qt::MouseButton button) {
  OpenCountryLink(QStringLiteral("Finance"), button);
}

void TOnThisDayPage::BitBtn50MouseDown(Qt::MouseButton button) {
  OpenCountryLink(QStringLiteral("TV"), button);
}

void TOnThisDayPage::BitBtn51MouseDown(Qt::MouseButton button) {
  const QDate date = OnThisDayPicker->date();
  if (button == Qt::LeftButton) {
    QString month;
    LongMonthNameText(date.month(), month);
    Form.OpenWebSite(ChronicleAddress(Form.WebLinkText(QStringLiteral("Chronicle")), month, date));
  } else {
    Form.OpenWebSite(Chronicle2Address(Form.WebLinkText(QStringLiteral("Chronicle2")), date));
  }
}

void TOnThisDayPage::BitBtn52MouseDown(Qt::MouseButton button) {
  OpenCountryLink(QStringLiteral("News"), button);
}

void TOnThisDayPage::BitBtn53MouseDown(Qt::MouseButton button) {
  OpenCountryLink(QStringLiteral("Sports"), button);
}

void TOnThisDayPage::ComicsButtonClick() {
  ComicsMenu->popup(Form.pos() + QPoint(481, 342));
}

void TOnThisDayPage::WebMenuItemClick(const QString &key) {
  Form.OpenWebSite(Form.WebLinkText(key));
}

// --- The Help page and the menus ---

void THelpPage::BitBtn8Click() {
  const QString site = NewsServerAddress();
  if (site.isEmpty()) {
    MessageDlg(QStringLiteral("No web site is configured for Veltrano."), TMsgKind::Information,
               TMsgButtons::Ok);
    return;
  }
  Form.OpenWebSite(site + QLatin1Char('/'));
}

void THelpPage::BitBtn9Click() {
  Form.OpenWebSite(Form.WebLinkText(QStringLiteral("Updates")));
}

void TForm1::InternetExplorer1Click() {
  OpenWebSite(FixedWebAddress(TFixedWebPage::SearchEngine));
}
