#pragma once

#include <QString>

#include <memory>

class TForm1;
struct TRssReaderState;

// The RSS page: its controls, its handlers and the reader's state. The window
// owns one (TForm1::Rss()) and makes its controls on the page's first visit; the
// page reads the program folder and opens headlines through Form, and the online
// tasks load its feeds. Only the sources that use the page include this header.
class TRssPage {
public:
  explicit TRssPage(TForm1 &form);
  TRssPage(const TRssPage &) = delete;
  TRssPage &operator=(const TRssPage &) = delete;

  // Makes the page's controls on the window's page (RSSPageBuild.cpp).
  void BuildRSSPage();

  // The page's actions (RssPage.cpp), each as its control runs it: "Download RSS
  // Feeds" loads the feed list and the chosen feed, the feed list's choice loads
  // that feed, "Refresh RSS Feed" loads the chosen feed again, and a click on a
  // headline opens its link.
  void BitBtn18Click();
  void ComboBox10Change();
  void RSSRefreshClick();
  void LvClick();
  // While set, the reader's failures show on the page's description line rather
  // than in a box; the main timer sets it around its reading.
  void SetQuiet(bool quiet) { RssQuiet = quiet; }

private:
  void ConnectRSSPage();
  // Tells the user (a box, or the page's line while quiet).
  void Say(const QString &text);
  // True (and the user told) when another download or a time query runs: the
  // feed of list entry `index` (-1: the first feed, with the list) was not
  // loaded, or, when it is the feed on its way, it is still coming.
  bool RefusedWhileDownloading(int index);

  TForm1 &Form;
  // The feed list has been loaded this run (the window held it).
  bool RssFeedListLoaded = false;
  class QLabel *fxLabel18 = nullptr, *fxLabel19 = nullptr, *fxLabel20 = nullptr;
  class QComboBox *ComboBox10 = nullptr;
  class QTreeWidget *Lv = nullptr;
  class QPushButton *BitBtn18 = nullptr, *RSSRefresh = nullptr;
  // The feed list and the headline slots (slot 0 unused; row k shows slot k + 1),
  // made by the first load of the list.
  std::shared_ptr<TRssReaderState> RssState;
  QString CurrentFeedAddress;
  // The list entry whose feed the page shows (or is loading).
  int ShownIndex = -1;
  // The list entry whose feed is downloading now (-1: none).
  int LoadingIndex = -1;
  bool RssQuiet = false;
};
