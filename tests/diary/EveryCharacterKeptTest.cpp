// Text the user types in any script is kept: typed into every box of the real
// main window that saves it, saved, and read back as typed in a new window; names
// keep their order; the quotation editor, whose record holds Windows-1252 bytes
// only, refuses a character it cannot hold and says which.
#include "calendar/CalendarPage.h"
#include "calendar/OnThisDayPage.h"
#include "calendar/QuotesRecord.h"
#include "organiser/Contacts.h"
#include "organiser/ContactsPage.h"
#include "organiser/EventEditorPage.h"
#include "organiser/EventScheme.h"
#include "organiser/NewEvent.h"
#include "timer/TimerFixture.h"
#include "tools/EuroConv.h"
#include "worldtime/Favourites.h"
#include "worldtime/LocationFiles.h"
#include "worldtime/NewCityForm.h"

#include "app/OptionsPage.h"
#include "organiser/AlarmClockGroup.h"
#include "platform/Cp1252.h"
#include "platform/KeyStore.h"
#include "support/CalendarPageControls.h"
#include "support/LoopbackHttpServer.h"
#include "support/OrganiserPageControls.h"
#include "support/PageControls.h"
#include "support/TypedKeys.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <functional>

using namespace CalendarControls;

namespace {

// Short enough for the shortest box (a place's country takes 15 characters), with
// a no-break space, a flag and a letter with a combining accent among them.
const QString kTyped = QString::fromUtf8("Łódź řα\u00A0Жğ 🇵🇱e\u0301😀→");

// A box's text with every character as it stands: the box's plain text would
// show a no-break space as a space.
QString Raw(const QPlainTextEdit *box) {
  return box->document()->toRawText();
}

// Each character as its own key, an emoji (two UTF-16 units) as one key's text.
void TypeCharacters(QWidget *box, const QString &text) {
  box->setFocus();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    Key(box, Qt::Key_unknown, text.mid(i, units));
    i += units - 1;
  }
  QApplication::processEvents();
}

class EveryCharacterKept : public TimerTest {
protected:
  void SetUp() override {
    TimerTest::SetUp();
    Start();
  }
  void Start() { CreateAt(QDateTime(QDate(2024, 3, 2), QTime(10, 0, 0))); }
  void NewWindow() {
    Form.reset();
    Start();
  }
  void ShowPage(int page) {
    Form->PageControl1->setCurrentIndex(page);
    Settle();
  }
  void ShowDate(const QDate &date) { CalendarControls::ShowDate(*Form, date); }
  void ShowDaily(const QDate &date) { CalendarControls::ShowDaily(*Form, date); }
  void ShowWeekly(const QDate &date) { CalendarControls::ShowWeekly(*Form, date); }
  QPlainTextEdit *Monday() const {
    return PageControl<QPlainTextEdit>(*Form, TForm1::CalendarPage, "Memo5");
  }
  QPlainTextEdit *OnThisDayBox() const {
    return PageControl<QPlainTextEdit>(*Form, TForm1::OnThisDayPage, "Memo1");
  }

  QStringList ContactRows() {
    ShowPage(TForm1::ContactsPage);
    ContactsControls::AllBut(*Form)->click();
    QStringList rows;
    for (int i = 0; i < ContactsControls::ContactsListBox(*Form)->count(); ++i)
      rows << ContactsControls::ContactsListBox(*Form)->item(i)->text();
    return rows;
  }
  void AddContact(const QString &surname, const QString &comments = QString()) {
    ShowPage(TForm1::ContactsPage);
    using namespace ContactsControls;
    NewContactBut(*Form)->click();
    TypeCharacters(SurnameEdit(*Form), surname);
    TypeCharacters(ChristianNameEdit(*Form), "x");
    TypeCharacters(MemoEdit(*Form), comments);
    PersonalRad1(*Form)->setChecked(true);
    NewContactBut(*Form)->click();
  }

  QStringList EventRows() {
    ShowPage(TForm1::EventEditorPage);
    QStringList rows;
    for (int i = 0; i < EventEditorControls::EventEditorListBox(*Form)->count(); ++i)
      rows << EventEditorControls::EventEditorListBox(*Form)->item(i)->text();
    return rows;
  }
  void AddEvent(const QString &name, int day) {
    ShowPage(TForm1::EventEditorPage);
    Form->EventEditor().NewEventButtonClick();
    TForm2 *d = Form->EventEditor().EventDialog();
    ASSERT_NE(d, nullptr);
    TypeCharacters(EventEditorControls::DialogEvent(d), name);
    EventEditorControls::DialogEventDay(d)->setCurrentIndex(day);
    d->EventDayChange();
    EventEditorControls::DialogEventMonth(d)->setCurrentIndex(5);
    d->SaveButtonClick();
    ASSERT_TRUE(Dialogs.Shown.isEmpty()) << Dialogs.Shown.last().Text.toStdString();
  }

  void Choose(QComboBox *box, const QString &text) {
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
  }
  TNewCityForm *EditUserPlace(const QString &city) {
    ShowPage(TForm1::LocationPage);
    Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "ContinentCombo"), "USER-DEFINED");
    Choose(PageControl<QComboBox>(*Form, TForm1::LocationPage, "CityCombo"), city);
    Form->Button5Click();
    return Form->NewCityForm;
  }
  // The folder's own copy of a shipped picture, under a folder of that name.
  QString PictureUnder(const QString &folder) {
    const QString dir = Folder.Path() + folder;
    EXPECT_TRUE(QDir().mkpath(dir));
    const QString file = dir + QString::fromUtf8("/Море.JPG");
    QFile::remove(file);
    EXPECT_TRUE(QFile::copy(Real("Backgrounds\\Sea3.JPG"), file));
    return file;
  }
};

// Every box that saves what the user types, with the way it is saved and the way
// a new window shows it back.
struct TBox {
  const char *Name;
  std::function<void(const QString &)> Enter;
  std::function<QString()> ReadBack;
};

} // namespace

TEST_F(EveryCharacterKept, TextInAnyScriptIsSavedAndReadBackAsTyped) {
  const QDate day(2024, 3, 2), week(2024, 2, 26);
  const QString picture = PictureUnder(QString::fromUtf8("Изображения"));
  const std::vector<TBox> boxes = {
      {"diary",
       [&](const QString &text) {
         ShowDaily(day);
         TypeCharacters(TransMemo2(*Form), text);
         ASSERT_TRUE(Form->Calendar().SaveDiaryPage());
       },
       [&]() {
         ShowDaily(day);
         return Raw(TransMemo2(*Form));
       }},
      {"weekly diary",
       [&](const QString &text) {
         ShowWeekly(week);
         TypeCharacters(Monday(), text);
         ASSERT_TRUE(Form->Calendar().SaveDiaryPage());
       },
       [&]() {
         ShowWeekly(week);
         return Raw(Monday());
       }},
      {"On This Day",
       [&](const QString &text) {
         ShowPage(TForm1::OnThisDayPage);
         OnThisDayBox()->selectAll();
         TypeCharacters(OnThisDayBox(), text);
         PageControl<QToolButton>(*Form, TForm1::OnThisDayPage, "ToolButton19")->click();
       },
       [&]() {
         ShowPage(TForm1::OnThisDayPage);
         return Raw(OnThisDayBox());
       }},
      {"contact", [&](const QString &text) { AddContact(text, text); },
       [&]() {
         const QStringList rows = ContactRows();
         return rows.isEmpty() ? QString() : rows.first().chopped(3); // ", x"
       }},
      {"contact comments", [](const QString &) {}, // typed with the contact
       [&]() {
         ContactRows();
         ContactsControls::ContactsListBox(*Form)->setCurrentRow(0);
         return Raw(ContactsControls::MemoEdit(*Form));
       }},
      {"event", [&](const QString &text) { AddEvent(text, 14); },
       [&]() {
         const QStringList rows = EventRows();
         for (const QString &row : rows)
           if (row.startsWith(QString::fromUtf8("Łódź")))
             return row;
         return QString();
       }},
      {"place",
       [&](const QString &text) {
         TNewCityForm *dialog = EditUserPlace("Cairo");
         ASSERT_NE(dialog, nullptr);
         dialog->CountryEdit->clear();
         TypeCharacters(dialog->CountryEdit, text);
         ASSERT_TRUE(dialog->Button2Click());
       },
       [&]() {
         TNewCityForm *dialog = EditUserPlace("Cairo");
         const QString shown = dialog ? dialog->CountryEdit->text() : QString();
         if (dialog)
           dialog->Button1Click();
         return shown;
       }},
      {"alarm note",
       [&](const QString &text) {
         Form->Options().AlarmClock().LoadAlarmSlot(1);
         Dialogs.AnswerInput(text);
         Form->Options().AlarmClock().BitBtn22Click();
         Form->Options().BitBtnApplyClick();
       },
       [&]() { return Form->AlarmSlots[1].Note; }},
      {"events scheme name",
       [&](const QString &text) {
         ShowPage(TForm1::EventEditorPage);
         Dialogs.AnswerInput(text);
         Form->EventEditor().NewSchemeButtonClick();
       },
       [&]() {
         QComboBox *box = EventEditorControls::SchemeBox(*Form);
         return box->count() > 6 ? box->itemText(box->count() - 1) : QString();
       }},
      {"picture path",
       [&](const QString &) {
         Dialogs.AnswerOpen(picture);
         Form->Options().Thumbnail2Click();
         Form->Options().BitBtnApplyClick();
       },
       [&]() { return Form->EventsPictureFile; }},
  };
  for (const TBox &box : boxes) {
    SCOPED_TRACE(box.Name);
    box.Enter(kTyped);
    Dialogs.Shown.clear();
  }
  NewWindow();
  for (const TBox &box : boxes) {
    const QString expected = QString(box.Name) == "picture path" ? picture : kTyped;
    EXPECT_EQ(box.ReadBack().toStdString(), expected.toStdString()) << box.Name;
  }
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

// A 255-character box takes an emoji, a flag or a letter with its combining
// accent as one character and never keeps a part of it; the diary's counter
// counts as its limit does.
TEST_F(EveryCharacterKept, WhatTheUserSeesAsOneCharacterIsKeptWholeAtTheLimit) {
  const struct {
    const char *What;
    QString One;
  } rows[] = {
      {"emoji", QString::fromUtf8("😀")},
      {"flag", QString::fromUtf8("🇵🇱")},
      {"combining accent", QString::fromUtf8("e\u0301")},
  };
  for (int i = 0; i < 3; ++i) {
    const QString one = rows[i].One;
    SCOPED_TRACE(rows[i].What);
    const QDate day(2024, 3, 2 + i);
    const QString full = QString(254, 'a') + one;
    ShowDaily(day);
    TypeCharacters(TransMemo2(*Form), full + "bc");
    EXPECT_EQ(Raw(TransMemo2(*Form)).toStdString(), full.toStdString());
    EXPECT_TRUE(Label347(*Form)->text().endsWith("(255/255)"))
        << Label347(*Form)->text().toStdString();
    // At the limit a further emoji or flag is refused whole, never its first
    // half. (An accent typed now would join the last letter, rightly.)
    if (one.front().isSurrogate()) {
      TypeCharacters(TransMemo2(*Form), one);
      EXPECT_EQ(Raw(TransMemo2(*Form)).toStdString(), full.toStdString());
    }
    ASSERT_TRUE(Form->Calendar().SaveDiaryPage());

    const QString surname = QString(253, QChar('b' + i)) + one + one;
    AddContact(surname + "c");
    NewWindow();
    ShowDaily(day);
    EXPECT_EQ(Raw(TransMemo2(*Form)).toStdString(), full.toStdString());
    EXPECT_TRUE(ContactRows().contains(surname + ", x"));

    // Pasted into the middle: only what is pasted is cut, at a whole character.
    ContactsControls::NewContactBut(*Form)->click();
    QLineEdit *surnameBox = ContactsControls::SurnameEdit(*Form);
    surnameBox->setText(QString(250, 'd') + "e");
    surnameBox->setCursorPosition(250);
    surnameBox->insert("fff" + one + one);
    EXPECT_EQ(surnameBox->text().toStdString(),
              (QString(250, 'd') + "fff" + one + "e").toStdString());
    ContactsControls::DeleteContactBut(*Form)->click();
  }
}

// A 255-character name in Hindi takes about 1,300 bytes, more than a line of the
// contacts or an events scheme once kept: typed into the real boxes, it comes back
// whole after a new start, and a paste past the limit is cut between whole
// characters.
TEST_F(EveryCharacterKept, LongHindiNamesComeBackWholeAfterANewStart) {
  const QString hindi = LeftCharacters(QString::fromUtf8("नमस्ते दुनिया, क्षत्रिय ").repeated(255), 255);
  ASSERT_GT(hindi.toUtf8().size(), 1200);
  AddContact(hindi + QString::fromUtf8("कि"), hindi);
  AddEvent(hindi, 14);
  NewWindow();
  EXPECT_TRUE(ContactRows().contains(hindi + ", x"));
  ContactsControls::ContactsListBox(*Form)->setCurrentRow(0);
  EXPECT_EQ(Raw(ContactsControls::MemoEdit(*Form)).toStdString(), hindi.toStdString());
  EXPECT_TRUE(EventRows().contains(hindi));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

// A contact saved by an older version may hold a character longer than a box now
// takes (a letter under hundreds of accents). It is shown as it stands, without a
// message, and an edit of another field writes it back unchanged.
TEST_F(EveryCharacterKept, AStoredOverlongCharacterIsShownAndKeptAsItStands) {
  const QString overlong = QStringLiteral("a") + QString(500, QChar(0x0301));
  TContactTable table;
  TContactRecord record;
  record[cfSurname] = overlong;
  record[cfChristianName] = QStringLiteral("x");
  record[cfComments] = overlong;
  record[cfType] = QStringLiteral("0");
  table.Records = {record};
  ASSERT_TRUE(WriteContactsFile(Real("Data\\CONTACTS.TXT"), table));
  NewWindow();
  ASSERT_EQ(ContactRows(), QStringList{overlong + ", x"});
  using namespace ContactsControls;
  ContactsListBox(*Form)->setCurrentRow(0);
  EXPECT_TRUE(SurnameEdit(*Form)->text() == overlong);
  EXPECT_TRUE(Raw(MemoEdit(*Form)) == overlong);
  EditContactBut(*Form)->click();
  ChristianNameEdit(*Form)->end(false);
  TypeCharacters(ChristianNameEdit(*Form), "y");
  NewContactBut(*Form)->click(); // Save Contact
  EXPECT_TRUE(Dialogs.Shown.isEmpty()) << Dialogs.Shown.value(0).Text.toStdString();
  TContactTable back;
  ASSERT_TRUE(ReadContactsFile(Real("Data\\CONTACTS.TXT"), back).Found);
  ASSERT_EQ(back.Records.size(), 1u);
  EXPECT_TRUE(back.Records[0][cfSurname] == overlong);
  EXPECT_TRUE(back.Records[0][cfComments] == overlong);
  EXPECT_EQ(back.Records[0][cfChristianName], QStringLiteral("xy"));
}

// The rates' date is the user's short date in any locale. Under Bulgarian
// ("2.03.24 г.") it is saved whole, not with "?", and read back after a new start.
// The locale is the process's own, so the test runs in a child started in it.
TEST_F(EveryCharacterKept, TheRatesDateKeepsTheUsersShortDateInAnyLocale) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("LANGUAGE");
  env.insert("VELTRANO_TEST_LOCALE", "bg_BG.UTF-8");
  env.insert("LC_ALL", "bg_BG.UTF-8");
  env.insert("LANG", "bg_BG.UTF-8");
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=EveryCharacterKept.DISABLED_RatesDateInTheProcessLocale",
               "--gtest_also_run_disabled_tests"});
  ASSERT_TRUE(child.waitForFinished(120000));
  const QByteArray out = child.readAll();
  if (out.contains("[  SKIPPED ]"))
    GTEST_SKIP() << out.mid(out.indexOf("Skipped")).left(200).toStdString();
  EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST_F(EveryCharacterKept, DISABLED_RatesDateInTheProcessLocale) {
  if (QLocale::system().name() != QStringLiteral("bg_BG"))
    GTEST_SKIP() << "Skipped: the process locale is " << QLocale::system().name().toStdString()
                 << ", not bg_BG";
  const QString date = QLocale::system().toString(QDate(2024, 3, 2), QLocale::ShortFormat);
  ASSERT_FALSE(Cp1252HoldsText(date)) << date.toStdString();
  TLoopbackHttpServer server;
  ASSERT_TRUE(TKeyStore(TRegRoot::LocalMachine)
                  .WriteString("Software\\Veltrano", "Rates URL", server.Url("/daily.xml")));
  QByteArray daily = "<?xml version=\"1.0\"?>\n"
                     "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                     "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                     "<Cube><Cube time='2024-03-01'>\n";
  for (const char *code : {"USD", "JPY", "BGN", "CZK", "DKK", "GBP", "HUF", "PLN", "RON", "SEK",
                           "CHF", "NOK", "TRY", "AUD", "BRL", "CAD", "CNY", "HKD", "NZD", "ZAR"})
    daily += QByteArray("<Cube currency='") + code + "' rate='1.5'/>\n";
  server.Serve("/daily.xml", {200, daily + "</Cube></Cube>\n</gesmes:Envelope>\n", {}, {}});
  Form->DownloadEuroRates();
  EXPECT_EQ(Form->EuroRatesDate.toStdString(), date.toStdString());

  QFile file(Real("EURORATE2.INI"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(StartsWithUtf8Mark(bytes));
  EXPECT_TRUE(bytes.contains(("Date:=" + date + "\r\n").toUtf8())) << bytes.toStdString();
  NewWindow();
  EXPECT_EQ(Form->EuroRatesDate.toStdString(), date.toStdString());
  EXPECT_DOUBLE_EQ(EuroRates.Rate[std::size_t(EuroRateIndex("USD"))], 1 / 1.5);
}

// Windows-1252 names keep the order their bytes give them; others come after.
TEST_F(EveryCharacterKept, NamesKeepTheirOrderAfterASaveAndANewWindow) {
  const QStringList names = {QString::fromUtf8("Šebek"), QString::fromUtf8("€uro"), "Zeman",
                             QString::fromUtf8("Łukasz"), QString::fromUtf8("Ödön")};
  const QStringList sorted = {"Zeman", QString::fromUtf8("€uro"), QString::fromUtf8("Šebek"),
                              QString::fromUtf8("Ödön"), QString::fromUtf8("Łukasz")};
  for (int i = 0; i < names.size(); ++i) {
    AddContact(names[i]);
    AddEvent(names[i], 10 + i);
  }
  const auto contacts = [this] {
    QStringList surnames;
    for (const QString &row : ContactRows())
      surnames << row.chopped(3);
    return surnames;
  };
  const auto events = [this, &names] {
    QStringList found;
    for (const QString &row : EventRows())
      if (names.contains(row))
        found << row;
    return found;
  };
  EXPECT_EQ(contacts(), sorted);
  EXPECT_EQ(events(), sorted);
  NewWindow();
  EXPECT_EQ(contacts(), sorted);
  EXPECT_EQ(events(), sorted);
}

TEST(FavouriteOrder, Windows1252CitiesKeepTheirOrderThroughTheFile) {
  TFavouriteRecords records;
  const QStringList cities = {QString::fromUtf8("Šebek"), QString::fromUtf8("€uro"), "Zeman",
                              QString::fromUtf8("Łukasz"), QString::fromUtf8("Ödön")};
  records.CountLine = QString::number(FavouriteCount);
  for (int i = 0; i < FavouriteCount; ++i)
    records.Records[i][LocationLine::City] = cities.value(i, QStringLiteral("A%1").arg(i));
  SortFavouriteRecords(records);
  QTemporaryDir dir;
  ASSERT_TRUE(WriteTextLines(dir.path() + "/MEMLOC.TXT", FavouriteFileLines(records)));
  QStringList lines;
  ASSERT_TRUE(ReadTextLines(dir.path() + "/MEMLOC.TXT", lines));
  const TFavouriteRecords read = ReadFavouriteRecords(lines);
  QStringList order;
  for (int i = 0; i < FavouriteCount; ++i)
    if (cities.contains(read.Records[i][LocationLine::City]))
      order << read.Records[i][LocationLine::City];
  EXPECT_EQ(order, (QStringList{"Zeman", QString::fromUtf8("€uro"), QString::fromUtf8("Šebek"),
                                QString::fromUtf8("Ödön"), QString::fromUtf8("Łukasz")}));
}

// The quotation record keeps Windows-1252 bytes behind a length byte: a character
// it cannot hold is refused as it is typed or pasted, with a message naming it, and
// the record stays as it was.
TEST_F(EveryCharacterKept, TheQuotationEditorRefusesWhatItsRecordCannotHold) {
  ShowPage(TForm1::OnThisDayPage);
  QToolButton *show = PageControl<QToolButton>(*Form, TForm1::OnThisDayPage, "QuoteBut");
  if (!show->isChecked())
    show->click();
  PageControl<QToolButton>(*Form, TForm1::OnThisDayPage, "FirstQuoteButton")->click();
  const QString quotes = Real("Data\\QUOTES.DAT");
  QFile file(quotes);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  auto *text = PageControl<QPlainTextEdit>(*Form, TForm1::OnThisDayPage, "Memo3");
  auto *author = PageControl<QLineEdit>(*Form, TForm1::OnThisDayPage, "AuthorEdit");
  const QString shownText = text->toPlainText(), shownAuthor = author->text();

  TypeCharacters(text, QString::fromUtf8("α"));
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_TRUE(Dialogs.Shown[0].Text.contains(QString::fromUtf8("\"α\"")))
      << Dialogs.Shown[0].Text.toStdString();
  EXPECT_EQ(text->toPlainText(), shownText);
  // Pasted: the paste is refused whole.
  author->setFocus();
  author->end(false);
  author->insert(QString::fromUtf8("é and α"));
  ASSERT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_TRUE(Dialogs.Shown[1].Text.contains(QString::fromUtf8("\"α\"")));
  EXPECT_EQ(author->text(), shownAuthor);
  // A character that shows as a blank is named by its code, so the message says
  // which one it is.
  author->insert(QString(QChar(0x202F)));
  ASSERT_EQ(Dialogs.Shown.size(), 3);
  EXPECT_TRUE(Dialogs.Shown[2].Text.startsWith(QStringLiteral("The character U+202F cannot")))
      << Dialogs.Shown[2].Text.toStdString();
  EXPECT_EQ(author->text(), shownAuthor);
  // What it can hold is taken, a no-break space as one.
  TypeCharacters(author, QString::fromUtf8("é€"));
  EXPECT_EQ(author->text(), shownAuthor + QString::fromUtf8("é€"));
  text->moveCursor(QTextCursor::End);
  TypeCharacters(text, QString::fromUtf8("\u00A0!"));
  EXPECT_EQ(Dialogs.Shown.size(), 3);

  PageControl<QPushButton>(*Form, TForm1::OnThisDayPage, "Button20")->click(); // Save
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray after = file.readAll();
  ASSERT_EQ(after.size(), before.size());
  // Only the first record changed, by the Windows-1252 bytes typed.
  EXPECT_EQ(after.mid(TQuotationRecord::kSize), before.mid(TQuotationRecord::kSize));
  TQuotationRecord record;
  ASSERT_TRUE(record.SetBytes(after.left(TQuotationRecord::kSize)));
  EXPECT_EQ(record.Field(TQuotationRecord::Author), shownAuthor + QString::fromUtf8("é€"));
  EXPECT_EQ(record.Field(TQuotationRecord::QuoteText).toStdString(),
            (shownText + QString::fromUtf8("\u00A0!")).toStdString());
}
