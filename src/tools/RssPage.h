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

  // The window whose shared state the page reads and writes.
  TForm1 &Form;

  // Controls of the RSS page (RSSPageBuild.cpp).
  void BuildRSSPage();
  class QLabel *fxLabel18 = nullptr, *fxLabel19 = nullptr, *fxLabel20 = nullptr;
  class QComboBox *ComboBox10 = nullptr;
  class QTreeWidget *Lv = nullptr;
  class QPushButton *BitBtn18 = nullptr, *RSSRefresh = nullptr;

  // --- RSS page (RssPage.cpp) ---
  void BitBtn18Click();
  void ComboBox10Change();
  void RSSRefreshClick();
  void LvClick();
  void ConnectRSSPage();
  // The feed list and the headline slots (slot 0 unused; row k shows slot k + 1),
  // made by the first load of the list.
  std::shared_ptr<TRssReaderState> RssState;
  QString CurrentFeedAddress;
  // Set while the main timer runs the reader: failures then show in fxLabel20
  // rather than in a box.
  bool RssQuiet = false;
};
