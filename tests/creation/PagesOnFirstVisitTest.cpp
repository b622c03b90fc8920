// Pages whose controls are made on their first visit: nothing the user keeps may
// depend on which pages were visited. A start, a save and an exit leave every
// file as the same steps leave it with every page made at start, whichever page
// was never visited; a seeded random session compares the two ways step by step.
#include "app/PagesOnFirstVisit.h"
#include "app/AboutPage.h"
#include "app/HelpPage.h"
#include "app/OptionsPage.h"
#include "creation/CreationFixture.h"
#include "creation/PageDescription.h"
#include "organiser/ContactsPage.h"
#include "support/SessionSeed.h"
#include "tools/ConversionPage.h"
#include "tools/RssPage.h"

#include "support/PageControls.h"
#include "tools/EditUpDown.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>

namespace {

using TSnapshot = std::map<QString, QByteArray>;

// Every file of the program folder by its relative path.
TSnapshot Snapshot(const QString &root) {
  TSnapshot files;
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
      files[path.mid(root.size())] = f.readAll();
  }
  return files;
}

// Puts the folder back as the snapshot had it.
void Restore(const QString &root, const TSnapshot &files) {
  for (const auto &[relative, bytes] : Snapshot(root))
    if (!files.count(relative))
      QFile::remove(root + relative);
  for (const auto &[relative, bytes] : files) {
    QFile f(root + relative);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
    f.write(bytes);
  }
}

// The names of the files that differ, for a readable failure.
std::string Differences(const TSnapshot &a, const TSnapshot &b) {
  std::string out;
  for (const auto &[relative, bytes] : a) {
    const auto other = b.find(relative);
    if (other == b.end())
      out += " only-first:" + relative.toStdString();
    else if (other->second != bytes)
      out += " differs:" + relative.toStdString();
  }
  for (const auto &[relative, bytes] : b)
    if (!a.count(relative))
      out += " only-second:" + relative.toStdString();
  return out;
}

} // namespace

class PagesOnFirstVisit : public CreationTest {
protected:
  void Visit(int page) {
    Form->PageChangeByUser = true;
    Form->PageControl1->setCurrentIndex(page);
  }

  void Exit() {
    EXPECT_THROW(Form->About1Click(), EProcessEnded);
    Form.reset();
  }

  // A start, a visit of every page but skipped (-1: none), "Save Settings" and
  // an exit: the files as they end.
  TSnapshot StartVisitSaveExit(int skipped) {
    EXPECT_EQ(Create(), -1);
    for (int page = 0; page < TForm1::PageCount; ++page)
      if (page != skipped)
        Visit(page);
    Form->Options().BitBtnApplyClick();
    Exit();
    return Snapshot(Folder.Path());
  }
};

TEST_F(PagesOnFirstVisit, OtherPagesAreMadeOnlyWhenFirstShownOrNeeded) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  // The start page is made; the Convert and RSS pages wait for their visit.
  EXPECT_TRUE(IsPageBuilt(*Form, TForm1::CalendarPage));
  EXPECT_FALSE(IsPageBuilt(*Form, TForm1::ConversionPage));
  EXPECT_FALSE(IsPageBuilt(*Form, TForm1::RSSPage));
  EXPECT_FALSE(IsPageBuilt(*Form, TForm1::ContactsPage));
  EXPECT_FALSE(IsPageBuilt(*Form, TForm1::HelpPage));
  EXPECT_FALSE(IsPageBuilt(*Form, TForm1::AboutPage));
  EXPECT_EQ(Form->ConversionTabSheet->findChild<QGroupBox *>(QStringLiteral("TemperatureGroupBox")),
            nullptr);
  EXPECT_EQ(Form->HelpTabSheet->findChild<QLabel *>(QStringLiteral("Help526")), nullptr);
  EXPECT_EQ(Form->AboutTabSheet->findChild<QLabel *>(QStringLiteral("AboutImg")), nullptr);
  EXPECT_EQ(Form->ContactsTabSheet->findChild<QListWidget *>("ContactsListBox"), nullptr);
  EXPECT_TRUE(Form->ConversionTabSheet->findChildren<QWidget *>().isEmpty());

  // Shown with the window, a page made on its visit shows its controls, which
  // work at once.
  Form->show();
  Visit(TForm1::ConversionPage);
  ASSERT_TRUE(IsPageBuilt(*Form, TForm1::ConversionPage));
  ASSERT_NE(PageControl<QGroupBox>(*Form, TForm1::ConversionPage, "TemperatureGroupBox"), nullptr);
  EXPECT_TRUE(
      PageControl<QGroupBox>(*Form, TForm1::ConversionPage, "TemperatureGroupBox")->isVisible());
  EXPECT_TRUE(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "PrecisionEdit")->isVisible());
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "TemperatureEdit")->text(), "0");
  PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "TemperatureEdit")
      ->setText(QStringLiteral("100"));
  EXPECT_EQ(PageControl<QLineEdit>(*Form, TForm1::ConversionPage, "FahEdit1")->text().left(3),
            "212");
  // Its buttons have their pictures, as they had when made at start.
  Visit(TForm1::RSSPage);
  EXPECT_FALSE(PageControl<QPushButton>(*Form, TForm1::RSSPage, "RSSRefresh")->icon().isNull());
  EXPECT_TRUE(PageControl<QTreeWidget>(*Form, TForm1::RSSPage, "Lv")->isVisible());
}

TEST_F(PagesOnFirstVisit, AStartPageMadeLaterIsMadeByTheCreation) {
  NotTheFirstStart();
  SetKey("QZ600.INI", "Settings", "Page Index: ", "8");
  ASSERT_EQ(Create(), -1);
  EXPECT_EQ(Form->PageControl1->currentIndex(), TForm1::ConversionPage);
  EXPECT_TRUE(IsPageBuilt(*Form, TForm1::ConversionPage));
  Form->show();
  EXPECT_TRUE(
      PageControl<QGroupBox>(*Form, TForm1::ConversionPage, "TemperatureGroupBox")->isVisible());
}

TEST_F(PagesOnFirstVisit, CodeOutsideAPageMakesItBeforeUsingIt) {
  NotTheFirstStart();
  ASSERT_EQ(Create(), -1);
  ASSERT_FALSE(IsPageBuilt(*Form, TForm1::RSSPage));
  // The online tasks' refresh of the headlines, with no feed list loaded yet.
  Form->Rss().RSSRefreshClick();
  EXPECT_TRUE(IsPageBuilt(*Form, TForm1::RSSPage));
  EXPECT_NE(PageControl<QTreeWidget>(*Form, TForm1::RSSPage, "Lv"), nullptr);
  EXPECT_EQ(Dialogs.Shown.size(), 0u);
}

// Every page, visited in turn after a first or a later start, shows control by
// control what it shows when every page is made with the window: what the
// start-up writes into a page not yet made reaches it when it is.
class PageMadeOnVisit : public PagesOnFirstVisit, public ::testing::WithParamInterface<bool> {};

TEST_P(PageMadeOnVisit, ShowsWhatItWouldHaveShownMadeAtStart) {
  if (!GetParam())
    NotTheFirstStart();
  const TSnapshot start = Snapshot(Folder.Path());
  const auto visitEveryPage = [this, &start](bool everyPageAtStart) {
    MakeEveryPageAtStart(everyPageAtStart);
    const int created = Create();
    MakeEveryPageAtStart(false);
    EXPECT_EQ(created, -1);
    std::vector<std::vector<std::string>> shown;
    for (int page = 0; page < TForm1::PageCount; ++page) {
      Visit(page);
      shown.push_back(Describe(Form->Page(page)));
    }
    Exit();
    Restore(Folder.Path(), start);
    return shown;
  };
  const auto atStart = visitEveryPage(true);
  const auto onVisit = visitEveryPage(false);
  ASSERT_EQ(atStart.size(), onVisit.size());
  for (std::size_t page = 0; page < atStart.size(); ++page)
    EXPECT_TRUE(atStart[page] == onVisit[page])
        << "page " << page << FirstDifference(atStart[page], onVisit[page]);
}

INSTANTIATE_TEST_SUITE_P(Starts, PageMadeOnVisit, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                           return std::string(info.param ? "FirstStart" : "LaterStart");
                         });

// What the program writes into a page not yet made while it runs (a download's
// status, the newsletter) shows on the page when the user visits it.
TEST_F(PagesOnFirstVisit, WritesBeforeTheVisitShowOnThePage) {
  NotTheFirstStart();
  // A rates address where nothing answers: the download is refused at once.
  ASSERT_TRUE(TKeyStore(TRegRoot::LocalMachine)
                  .WriteString("Software\\Veltrano", "Rates URL", "http://127.0.0.1:9/daily.xml"));
  {
    QFile letter(Real("news2008.rtf"));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly | QIODevice::Truncate));
    letter.write("{\\rtf1\\ansi Veltrano Newsletter\\par Spring issue}");
  }
  ASSERT_EQ(Create(), -1);
  ASSERT_FALSE(IsPageBuilt(*Form, TForm1::HelpPage));
  ASSERT_TRUE(Form->ShowNewsletter());
  Form->DownloadEuroRates();
  EXPECT_FALSE(IsPageBuilt(*Form, TForm1::HelpPage));
  Visit(TForm1::HelpPage);
  ASSERT_TRUE(IsPageBuilt(*Form, TForm1::HelpPage));
  EXPECT_TRUE(PageControl<QTextEdit>(*Form, TForm1::HelpPage, "RichEdit1")
                  ->isVisibleTo(Form->HelpTabSheet));
  EXPECT_TRUE(PageControl<QTextEdit>(*Form, TForm1::HelpPage, "RichEdit1")
                  ->toPlainText()
                  .contains("Spring issue"));
  EXPECT_TRUE(PageControl<QPushButton>(*Form, TForm1::HelpPage, "RichEditButton")
                  ->isVisibleTo(Form->HelpTabSheet));
  EXPECT_TRUE(PageControl<QLabel>(*Form, TForm1::HelpPage, "Help15")
                  ->text()
                  .startsWith(">> European Exchange Rates not updated: "))
      << PageControl<QLabel>(*Form, TForm1::HelpPage, "Help15")->text().toStdString();
}

// For each page never visited, the same steps leave every file of the program
// folder byte for byte as they do with every page visited.
TEST_F(PagesOnFirstVisit, APageNeverVisitedChangesNoFile) {
  NotTheFirstStart();
  const TSnapshot start = Snapshot(Folder.Path());
  const TSnapshot everyPage = StartVisitSaveExit(-1);
  for (int skipped = 0; skipped < TForm1::PageCount; ++skipped) {
    SCOPED_TRACE("page never visited: " + std::to_string(skipped));
    Restore(Folder.Path(), start);
    const TSnapshot files = StartVisitSaveExit(skipped);
    EXPECT_TRUE(files == everyPage) << Differences(everyPage, files);
  }
}

// A random session of page visits, clicks on check boxes and radio buttons,
// saves, exits and restarts, run twice from the same folder: once as the program
// runs, once with every page made right after each start. The files after each
// save and each exit are the same both times.
class RandomSession : public PagesOnFirstVisit {
protected:
  struct TStep {
    int Kind;  // 0 visit, 1 click, 2 save, 3 exit and start again
    int Value; // the page, or which control of the page
  };

  static std::vector<TStep> Steps(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::vector<TStep> steps;
    for (int i = 0; i < count; ++i) {
      const int roll = int(random() % 20);
      const int kind = roll < 8 ? 0 : roll < 16 ? 1 : roll < 18 ? 2 : 3;
      steps.push_back({kind, int(random() % 1000)});
    }
    return steps;
  }

  // The check boxes and radio buttons of the page on show that a user could click.
  std::vector<QAbstractButton *> Clickable() const {
    std::vector<QAbstractButton *> buttons;
    QWidget *page = Form->PageControl1->currentWidget();
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
      if ((qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) && b->isEnabled() &&
          b->isVisibleTo(page) && !b->objectName().isEmpty())
        buttons.push_back(b);
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton *a, QAbstractButton *b) {
      return a->objectName() < b->objectName();
    });
    return buttons;
  }

  void StartAgain(bool everyPage) {
    ASSERT_EQ(Create(), -1);
    if (everyPage)
      EnsureAllPagesBuilt(*Form);
  }

  // The session's files after each save and exit.
  std::vector<TSnapshot> Run(const std::vector<TStep> &steps, bool everyPage) {
    std::vector<TSnapshot> saved;
    StartAgain(everyPage);
    std::vector<bool> visited(TForm1::PageCount, false);
    visited[std::size_t(Form->PageControl1->currentIndex())] = true;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const TStep &step = steps[i];
      SCOPED_TRACE("step " + std::to_string(i) + " kind " + std::to_string(step.Kind));
      switch (step.Kind) {
      case 0: {
        const int page = step.Value % TForm1::PageCount;
        Visit(page);
        visited[std::size_t(page)] = true;
        break;
      }
      case 1: {
        const std::vector<QAbstractButton *> buttons = Clickable();
        if (!buttons.empty())
          buttons[std::size_t(step.Value) % buttons.size()]->click();
        break;
      }
      case 2:
        Form->Options().BitBtnApplyClick();
        saved.push_back(Snapshot(Folder.Path()));
        break;
      default:
        Exit();
        saved.push_back(Snapshot(Folder.Path()));
        StartAgain(everyPage);
        std::fill(visited.begin(), visited.end(), false);
        visited[std::size_t(Form->PageControl1->currentIndex())] = true;
        break;
      }
      if (!Form)
        return saved;
      // Every page visited since the start is made; the page on show is.
      for (int page = 0; page < TForm1::PageCount; ++page) {
        if (visited[std::size_t(page)] || everyPage) {
          EXPECT_TRUE(IsPageBuilt(*Form, page)) << "page " << page;
        }
      }
      if (HasFailure())
        return saved;
    }
    Exit();
    saved.push_back(Snapshot(Folder.Path()));
    return saved;
  }
};

// Each seed of the fixed list is a session of its own (SessionSeed.h).
class RandomSessionSeeds : public RandomSession, public ::testing::WithParamInterface<unsigned> {};
TEST_P(RandomSessionSeeds, FilesAreTheSameWhicheverPagesWereMade) {
  const unsigned seed = GetParam();
  SCOPED_TRACE(SessionSeedTrace(seed));
  NotTheFirstStart();
  // No message box may wait for an answer the script does not give: clicks can
  // ask questions, and both runs get the same cautious answers.
  const TSnapshot start = Snapshot(Folder.Path());
  const std::vector<TStep> steps = Steps(seed, 60);
  const std::vector<TSnapshot> lazy = Run(steps, false);
  ASSERT_FALSE(HasFailure());
  Restore(Folder.Path(), start);
  const std::vector<TSnapshot> eager = Run(steps, true);
  ASSERT_EQ(lazy.size(), eager.size());
  for (std::size_t i = 0; i < lazy.size(); ++i)
    EXPECT_TRUE(lazy[i] == eager[i]) << "save " << i << ":" << Differences(eager[i], lazy[i]);
}
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSessionSeeds, ::testing::ValuesIn(SessionSeeds({1, 2, 3})));
