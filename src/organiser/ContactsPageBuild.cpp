// The Contacts page's controls: the three filter buttons and the status line, the
// list of contacts, the 21 fields of the contact shown with their action buttons,
// the New / Edit / Delete buttons and the dialling-code panel.
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "organiser/Contacts.h"
#include "organiser/ContactsPage.h"
#include "ui/CharacterLimit.h"
#include "ui/ImageLists.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>

using namespace PageBuild;

namespace {
// A label that works as a link: blue and underlined under the pointer, a click
// runs its action.
class TLinkLabel : public QLabel {
public:
  using QLabel::QLabel;
  // With no action set, a press does only what QLabel does.
  std::function<void()> OnClick;

protected:
  // Entering and leaving switch the link look on and off, then hand the event to QLabel.
  void enterEvent(QEnterEvent *event) override {
    GuardedHandlerCall([&] {
      SetHot(true);
      QLabel::enterEvent(event);
    });
  }
  void leaveEvent(QEvent *event) override {
    GuardedHandlerCall([&] {
      SetHot(false);
      QLabel::leaveEvent(event);
    });
  }
  void mousePressEvent(QMouseEvent *event) override {
    GuardedHandlerCall([&] {
      QLabel::mousePressEvent(event);
      // Only a left press runs the action, and only after QLabel has handled the event.
      if (event->button() == Qt::LeftButton && OnClick)
        OnClick();
    });
  }

private:
  // Copies of the font and palette are changed and set back, so the label's other settings stay.
  // Only the underline and the WindowText colour change.
  void SetHot(bool hot) {
    QFont f = font();
    f.setUnderline(hot);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, hot ? Qt::blue : Qt::black);
    setPalette(p);
  }
};

// The copy button tells which mouse button pressed it.
class TMouseButton : public QPushButton {
public:
  using QPushButton::QPushButton;
  std::function<void(Qt::MouseButton)> OnPress;

protected:
  void mousePressEvent(QMouseEvent *event) override {
    GuardedHandlerCall([&] {
      QPushButton::mousePressEvent(event);
      // Left presses reach the page through the clicked signal, connected below with
      // Qt::LeftButton. Only other buttons use OnPress here, so a left press copies only once.
      if (event->button() != Qt::LeftButton && OnPress)
        OnPress(event->button());
    });
  }
};
} // namespace

// The window's table of the pages made on their first visit names the window's
// members.
void TForm1::BuildContactsPage() {
  Contacts().BuildContactsPage();
}

// Every handler dereferences these control pointers, which are nullptr until this runs, so the
// page must be built before any handler is used.
void TContactsPage::BuildContactsPage() {
  QWidget *page = Form.ContactsTabSheet;

  // Checkable tool buttons in one row at y 6, each 70 wide and placed 72 apart.
  auto group = [page](const char *name, const char *caption, int left) {
    auto *button = Place<QToolButton>(page, name, left, 6, 70, 24);
    button->setText(QString::fromLatin1(caption));
    button->setCheckable(true);
    return button;
  };
  PersonalBut = group("PersonalBut", "Personal", 6);
  BusinessBut = group("BusinessBut", "Business", 78);
  AllBut = group("AllBut", "All", 150);
  // QButtonGroup is exclusive by default, so checking one filter button unchecks the others. None
  // is checked until CheckFilterButton or a click.
  auto *buttons = new QButtonGroup(page);
  buttons->addButton(PersonalBut);
  buttons->addButton(BusinessBut);
  buttons->addButton(AllBut);
  Label281 = Label(page, "Label281", QString(), 228, 10, 336, 16);

  ContactsListBox = Place<QListWidget>(page, "ContactsListBox", 6, 36, 154, 300);

  // The fields: names and address on the left, numbers and mail on the right.
  // Labels 66 pixels wide on the left, 60 on the right.
  auto field = [page](QLineEdit *&edit, const char *name, const char *caption, int left, int top,
                      int width) {
    // The left column starts at a = 166 and takes 66-pixel labels. The right column starts at b =
    // 352 and takes 60. Each label is 2 pixels narrower than its slot, leaving a gap before the
    // edit.
    const int labelWidth = left < 300 ? 66 : 60;
    Label(page, (QByteArray(name) + "Label").constData(), QString::fromLatin1(caption), left,
          top + 3, labelWidth - 2, 16);
    edit = Place<QLineEdit>(page, name, left + labelWidth, top, width, 22);
    LimitCharacters(edit, kContactFieldLength);
    // Read-only until SetContactsEditing leaves Viewing.
    edit->setReadOnly(true);
  };
  // Rows are 24 pixels apart, so Address1Edit (row 6) sits at 36 + 144 = 180.
  const int a = 166, b = 352, row = 24, top = 36;
  field(TitleEdit, "TitleEdit", "Title", a, top, 112);
  field(SurnameEdit, "SurnameEdit", "Surname", a, top + row, 112);
  field(ChristianNameEdit, "ChristianNameEdit", "First Name", a, top + 2 * row, 112);
  field(CompanyEdit, "CompanyEdit", "Company", a, top + 3 * row, 112);
  field(JobTitleEdit, "JobTitleEdit", "Job Title", a, top + 4 * row, 112);
  field(WebsiteEdit, "WebsiteEdit", "Web Site", a, top + 5 * row, 112);
  // Pointers to the members, so the loop can assign Address1Edit to Address6Edit through field's
  // reference parameter.
  QLineEdit **address[6] = {&Address1Edit, &Address2Edit, &Address3Edit,
                            &Address4Edit, &Address5Edit, &Address6Edit};
  for (int k = 0; k < 6; ++k) {
    const QByteArray name = "Address" + QByteArray::number(k + 1) + "Edit";
    const QByteArray caption = "Address " + QByteArray::number(k + 1);
    field(*address[k], name.constData(), caption.constData(), a, top + (6 + k) * row, 112);
  }
  field(HomeEdit, "HomeEdit", "Home", b, top, 110);
  field(MobileEdit, "MobileEdit", "Mobile", b, top + row, 110);
  field(WorkEdit, "WorkEdit", "Work", b, top + 2 * row, 110);
  field(ExtensionEdit, "ExtensionEdit", "Extension", b, top + 3 * row, 110);
  field(FaxEdit, "FaxEdit", "Fax", b, top + 4 * row, 110);
  field(EMail1Edit, "EMail1Edit", "E-Mail 1", b, top + 5 * row, 110);
  field(EMail2Edit, "EMail2Edit", "E-Mail 2", b, top + 6 * row, 110);
  Label(page, "MemoEditLabel", QStringLiteral("Comments"), b, top + 7 * row + 3, 64, 16);
  MemoEdit = Place<QPlainTextEdit>(page, "MemoEdit", b + 66, top + 7 * row, 140, 46);
  // The comments are one field of the file, as long as the others.
  LimitCharacters(MemoEdit, kContactFieldLength);
  MemoEdit->setReadOnly(true);
  ContactTypeGroup = Place<QGroupBox>(page, "ContactTypeGroup", b, top + 9 * row, 206, 46);
  ContactTypeGroup->setTitle(QStringLiteral("Contact Type"));
  PersonalRad1 = Place<QRadioButton>(ContactTypeGroup, "PersonalRad1", 8, 20, 80, 20);
  PersonalRad1->setText(QStringLiteral("Personal"));
  Businessrad1 = Place<QRadioButton>(ContactTypeGroup, "Businessrad1", 92, 20, 84, 20);
  Businessrad1->setText(QStringLiteral("Business"));
  // Personal is the default. The group stays disabled until adding or editing starts.
  PersonalRad1->setChecked(true);
  ContactTypeGroup->setEnabled(false);

  // The action buttons beside the fields they use.
  auto action = [page](const char *name, const char *caption, const char *hint, int left, int top,
                       int width) {
    // Every action button is a TMouseButton, but only the copy button gets an OnPress.
    auto *button = Place<TMouseButton>(page, name, left, top, width, 22);
    button->setText(QString::fromLatin1(caption));
    button->setToolTip(QString::fromLatin1(hint));
    return button;
  };
  // The website edit spans 232 to 344. The 30-wide button starts at 314, and the edit shrinks to
  // 80 so it ends at 312, 2 pixels before the button.
  BitBtn11 = action("BitBtn11", "Go", "Open the web site", a + 66 + 112 - 30, top + 5 * row, 30);
  WebsiteEdit->resize(112 - 32, 22);
  // 352 + 60 + 110 + 2 = 524, just right of the right-hand edits.
  const int side = b + 60 + 110 + 2;
  BitBtn12 = action("BitBtn12", "Dial", "Dial the home number", side, top, 34);
  BitBtn13 = action("BitBtn13", "Dial", "Dial the mobile number", side, top + row, 34);
  BitBtn14 = action("BitBtn14", "Dial", "Dial the work number", side, top + 2 * row, 34);
  // The fax button sits on row 4. The extension on row 3 has no button.
  BitBtn15 = action("BitBtn15", "Dial", "Dial the fax number", side, top + 4 * row, 34);
  BitBtn16 = action("BitBtn16", "Mail", "Write an e-mail", side, top + 5 * row, 34);
  BitBtn17 = action("BitBtn17", "Mail", "Write an e-mail", side, top + 6 * row, 34);
  auto *copy =
      action("BitBtn19", "Copy Address", "Copy the postal address (right button: with the company)",
             b, top + 11 * row + 2, 88);
  // A right or middle press copies with the second argument true, as the tooltip's company variant
  // describes.
  copy->OnPress = [this](Qt::MouseButton button) { BitBtn19Click(button); };
  BitBtn19 = copy;
  BitBtn20 = action("BitBtn20", "Export", "Export the contacts to a text file", b + 90,
                    top + 11 * row + 2, 52);
  BitBtn57 = action("BitBtn57", "Outlook", "Open the contacts of Outlook", b + 144,
                    top + 11 * row + 2, 62);

  NewContactBut = Place<QPushButton>(page, "NewContactBut", 6, 342, 110, 26);
  NewContactBut->setText(QStringLiteral("New Contact"));
  EditContactBut = Place<QPushButton>(page, "EditContactBut", 120, 342, 110, 26);
  EditContactBut->setText(QStringLiteral("Edit Contact"));
  DeleteContactBut = Place<QPushButton>(page, "DeleteContactBut", 234, 342, 110, 26);
  DeleteContactBut->setText(QStringLiteral("Delete Contact"));

  auto *codes = Place<TLinkLabel>(page, "Label62", 6, 376, 400, 16);
  codes->setText(QStringLiteral("Click here to view the international telephone dialling codes!"));
  codes->setCursor(Qt::PointingHandCursor);
  codes->OnClick = [this] { Label62Click(); };
  Label62 = codes;

  // The panel starts at (166, 36), the same corner as the fields, so when shown it covers them. It
  // stays hidden until Label62 is clicked.
  DiallingPanel = Panel(page, "DiallingPanel", 166, 36, 396, 300);
  DiallingPanel->setFrameShape(QFrame::Box);
  Label(DiallingPanel, "DiallingByCodeLabel", QStringLiteral("Sorted By Dialling Code ..."), 12, 16,
        340, 16);
  DiallingByCodeBox = Place<QComboBox>(DiallingPanel, "DiallingByCodeBox", 12, 34, 340, 24);
  DiallingByCodeBox->addItems(DiallingCodesByCode());
  Label(DiallingPanel, "DiallingByCountryLabel", QStringLiteral("Sorted By Country Name ..."), 12,
        76, 340, 16);
  DiallingByCountryBox = Place<QComboBox>(DiallingPanel, "DiallingByCountryBox", 12, 94, 340, 24);
  DiallingByCountryBox->addItems(DiallingCodesByCountry());
  for (QComboBox *box : {DiallingByCodeBox, DiallingByCountryBox})
    box->setMaxVisibleItems(20);
  auto *back = Place<TLinkLabel>(DiallingPanel, "Label61", 12, 140, 340, 16);
  back->setText(QStringLiteral("Click here to return to the Contacts view!"));
  back->setCursor(Qt::PointingHandCursor);
  back->OnClick = [this] { Label61Click(); };
  Label61 = back;
  DiallingPanel->hide();

  // The connections are made after every control exists, since each lambda reaches the page's
  // members.
  ConnectGuarded(PersonalBut, &QToolButton::clicked, &Form, [this] { PersonalButClick(); });
  ConnectGuarded(BusinessBut, &QToolButton::clicked, &Form, [this] { BusinessButClick(); });
  ConnectGuarded(AllBut, &QToolButton::clicked, &Form, [this] { AllButClick(); });
  // currentRowChanged also fires on keyboard moves and on rows set in code. That is why
  // ListContacts and SelectContactRow block the list's signals.
  ConnectGuarded(ContactsListBox, &QListWidget::currentRowChanged, &Form,
                 [this] { ContactsListBoxClick(); });
  ConnectGuarded(NewContactBut, &QPushButton::clicked, &Form, [this] { NewContactButClick(); });
  ConnectGuarded(EditContactBut, &QPushButton::clicked, &Form, [this] { EditContactButClick(); });
  ConnectGuarded(DeleteContactBut, &QPushButton::clicked, &Form,
                 [this] { DeleteContactButClick(); });
  ConnectGuarded(BitBtn11, &QPushButton::clicked, &Form, [this] { BitBtn11Click(); });
  ConnectGuarded(BitBtn12, &QPushButton::clicked, &Form, [this] { BitBtn12Click(); });
  ConnectGuarded(BitBtn13, &QPushButton::clicked, &Form, [this] { BitBtn13Click(); });
  ConnectGuarded(BitBtn14, &QPushButton::clicked, &Form, [this] { BitBtn14Click(); });
  ConnectGuarded(BitBtn15, &QPushButton::clicked, &Form, [this] { BitBtn15Click(); });
  ConnectGuarded(BitBtn16, &QPushButton::clicked, &Form, [this] { BitBtn16Click(); });
  ConnectGuarded(BitBtn17, &QPushButton::clicked, &Form, [this] { BitBtn17Click(); });
  // A left click copies with the second argument false. Other buttons arrive through OnPress.
  ConnectGuarded(BitBtn19, &QPushButton::clicked, &Form, [this] { BitBtn19Click(Qt::LeftButton); });
  ConnectGuarded(BitBtn20, &QPushButton::clicked, &Form, [this] { BitBtn20Click(); });
  ConnectGuarded(BitBtn57, &QPushButton::clicked, &Form, [this] { BitBtn57Click(); });
  // NewContactBut's icon is set again by SetContactsEditing with each change of state.
  NewContactBut->setIcon(MainListIcon(93));
  EditContactBut->setIcon(MainListIcon(87));
}
