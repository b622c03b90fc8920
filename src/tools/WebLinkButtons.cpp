// The web-link controls: the On This Day page's buttons with their weather and
// comics menus, the Help page's news, web-site and updates buttons, the menus'
// browser items, and the connections of every link control.
#include "app/GuardedSlot.h"
#include "app/HelpPage.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"

#include "calendar/DayViewControls.h"
#include "calendar/OnThisDayPage.h"
#include "tools/WebLinks.h"
#include "ui/ImageLists.h"

#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

using namespace PageBuild;

namespace {

// A link button whose other mouse buttons act the moment they go down; the left
// button (and the keyboard) acts through its click.
void OnOtherButtons(QAbstractButton *button, std::function<void(Qt::MouseButton)> handler) {
  new TMouseDownFilter(button, [handler](QMouseEvent *press) {
    if (press->button() == Qt::LeftButton)
      return false;
    handler(press->button());
    return true;
  });
}

QPushButton *SmallButton(QWidget *page, const char *name, const QString &caption, int left, int top,
                         int width) {
  auto *button = Place<QPushButton>(page, name, left, top, width, 17);
  button->setText(caption);
  QFont font = button->font();
  font.setPointSizeF(7.5);
  button->setFont(font);
  return button;
}

} // namespace

// The On This Day page: two rows of buttons either side of the panel's title.
void TOnThisDayPage::BuildLinkButtons() {
  QWidget *page = Form.OnThisDayTabSheet;
  BitBtn46 = SmallButton(page, "BitBtn46", QStringLiteral("Birthdays"), 84, 116, 59);
  BitBtn47 = SmallButton(page, "BitBtn47", QStringLiteral("Horoscope"), 144, 116, 62);
  BitBtn48 = SmallButton(page, "BitBtn48", QStringLiteral("Weather"), 84, 134, 59);
  BitBtn49 = SmallButton(page, "BitBtn49", QStringLiteral("Finance"), 144, 134, 62);
  BitBtn50 = SmallButton(page, "BitBtn50", QStringLiteral("TV"), 367, 116, 28);
  BitBtn51 = SmallButton(page, "BitBtn51", QStringLiteral("Chronicle"), 396, 116, 54);
  BitBtn52 = SmallButton(page, "BitBtn52", QStringLiteral("News"), 451, 116, 35);
  BitBtn53 = SmallButton(page, "BitBtn53", QStringLiteral("Sport"), 367, 134, 40);
  ComicsButton = SmallButton(page, "ComicsButton", QStringLiteral("Comic Strips"), 408, 134, 78);
  BitBtn46->setToolTip(QStringLiteral("Birthdays on this day (right button: year by year)"));
  BitBtn48->setToolTip(QStringLiteral("Weather pictures (right button: North America)"));
  for (QPushButton *b : {BitBtn49, BitBtn50, BitBtn52, BitBtn53})
    b->setToolTip(QStringLiteral("Right button: the US page"));
  BitBtn51->setToolTip(QStringLiteral("This day in history (right button: another chronicle)"));

  WeatherMenu = new QMenu(&Form);
  WeatherMenu->setObjectName(QStringLiteral("WeatherMenu"));
  for (const TWebMenuItem &item : WeatherMenuItems()) {
    QAction *action = MenuItem(WeatherMenu, item.Name, QString::fromLatin1(item.Caption));
    const QString key = QString::fromLatin1(item.Key);
    ConnectGuarded(action, &QAction::triggered, &Form, [this, key] { WebMenuItemClick(key); });
  }
  ComicsMenu = new QMenu(&Form);
  ComicsMenu->setObjectName(QStringLiteral("ComicsMenu"));
  for (const TWebMenuItem &item : ComicsMenuItems()) {
    QAction *action = MenuItem(ComicsMenu, item.Name, QString::fromLatin1(item.Caption));
    const QString key = QString::fromLatin1(item.Key);
    ConnectGuarded(action, &QAction::triggered, &Form, [this, key] { WebMenuItemClick(key); });
  }

  ConnectGuarded(BitBtn46, &QPushButton::clicked, &Form, [this] { BitBtn46Click(); });
  OnOtherButtons(BitBtn46, [this](Qt::MouseButton b) { BitBtn46MouseDown(b); });
  ConnectGuarded(BitBtn47, &QPushButton::clicked, &Form, [this] { BitBtn47Click(); });
  ConnectGuarded(BitBtn48, &QPushButton::clicked, &Form, [this] { BitBtn48Click(); });
  OnOtherButtons(BitBtn48, [this](Qt::MouseButton b) { BitBtn48MouseDown(b); });
  using THandler = void (TOnThisDayPage::*)(Qt::MouseButton);
  const std::pair<QPushButton *, THandler> mouseDowns[] = {
      {BitBtn49, &TOnThisDayPage::BitBtn49MouseDown},
      {BitBtn50, &TOnThisDayPage::BitBtn50MouseDown},
      {BitBtn51, &TOnThisDayPage::BitBtn51MouseDown},
      {BitBtn52, &TOnThisDayPage::BitBtn52MouseDown},
      {BitBtn53, &TOnThisDayPage::BitBtn53MouseDown}};
  for (const auto &[button, handler] : mouseDowns) {
    ConnectGuarded(button, &QPushButton::clicked, &Form,
                   [this, h = handler] { (this->*h)(Qt::LeftButton); });
    OnOtherButtons(button, [this, h = handler](Qt::MouseButton b) { (this->*h)(b); });
  }
  ConnectGuarded(ComicsButton, &QPushButton::clicked, &Form, [this] { ComicsButtonClick(); });
}

void TForm1::ConnectWebLinks() {
  // The Convert and RSS pages connect their own buttons when they are made.

  OnThisDay().BuildLinkButtons();

  // The Help page's news and updates buttons beside its web-site button, made
  // with that page.
  WhenPageMade(*this, HelpPage, [this] { Help().BuildWebLinkButtons(); });

  // The browser items of the program's and the tray's menus.
  if (QMenu *tools = MainMenu1->findChild<QMenu *>(QStringLiteral("Tools1"))) {
    InternetExplorer1 = MenuItem(tools, "InternetExplorer1", QStringLiteral("Internet Explorer"));
    ConnectGuarded(InternetExplorer1, &QAction::triggered, this,
                   [this] { InternetExplorer1Click(); });
  }
  if (QMenu *trayTools = PopupMenu1->findChild<QMenu *>(QStringLiteral("Windows2"))) {
    InternetExplorer2 =
        MenuItem(trayTools, "InternetExplorer2", QStringLiteral("Internet Explorer"));
    ConnectGuarded(InternetExplorer2, &QAction::triggered, this,
                   [this] { InternetExplorer2Click(); });
  }
}
