// The Contacts page's controls: the three group buttons and the contacts list.
#include "app/PageBuilding.h"
#include "app/PagesF.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QToolButton>

using namespace PageBuild;

void TForm1::BuildContactsPage() {
  QWidget *page = ContactsTabSheet;

  auto group = [page](const char *name, const char *caption, int left) {
    auto *button = Place<QToolButton>(page, name, left, 6, 80, 24);
    button->setText(QString::fromLatin1(caption));
    button->setCheckable(true);
    return button;
  };
  PersonalBut = group("PersonalBut", "Personal", 6);
  BusinessBut = group("BusinessBut", "Business", 90);
  AllBut = group("AllBut", "All", 174);
  auto *buttons = new QButtonGroup(page);
  buttons->addButton(PersonalBut);
  buttons->addButton(BusinessBut);
  buttons->addButton(AllBut);

  ContactsListBox = Place<QListWidget>(page, "ContactsListBox", 6, 36, 200, 384);
}
