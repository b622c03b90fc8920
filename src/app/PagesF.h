#pragma once

#include "app/DisplaySettings.h"
#include "app/Form1CreationTypes.h"
#include "astronomy/AstroEntries.h"
#include "astronomy/U_Astronomy.h"
#include "calendar/DateTime.h"
#include "calendar/DayCell.h"
#include "calendar/ShownDate.h"
#include "organiser/Form1OrganiserTypes.h"
#include "platform/SecondTimer.h"
#include "platform/Tray.h"
#include "printing/ReportTable.h"
#include "printing/layouts/ReportFrame.h"
#include "printing/preview/PrevPrinter.h"
#include "worldtime/Home.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTabWidget;
class QTimer;
class QWidget;
class TAboutPage;
class TAstronomyPage;
class TCalendarPage;
class TCatalogPage;
class TClocksPage;
class TContactsPage;
class TConversionPage;
class TDiaryStore;
class TEventEditorPage;
class TEventsPage;
class THelpPage;
class TMoonPage;
class TOptionsPage;
class TPlanetsPage;
class TLocationPage;
class TMiniViewPage;
class TOnThisDayPage;
class TReportsPage;
class TRssPage;
class TSundialPage;
class TToolMenus;

// The main window. It owns every page, control and timer, and together with the
// members each subsystem adds (its Form1<Subsystem>.inc fragment) holds the state
// that the pages share.
class TForm1 : public QMainWindow {
  Q_OBJECT

public:
  explicit TForm1(QWidget *parent = nullptr);
  ~TForm1() override;

  // The pages by their fixed index: other code switches pages by number.
  enum PageIndex {
    CalendarPage = 0,
    MoonPage = 1,
    EventsPage = 2,
    AstronomyPage = 3,
    OnThisDayPage = 4,
    LocationPage = 5,
    SunDialPage = 6,
    ClockFacesPage = 7,
    ConversionPage = 8,
    ReportsPage = 9,
    EventEditorPage = 10,
    ContactsPage = 11,
    QZOriginalPage = 12,
    RSSPage = 13,
    PlanetsPage = 14,
    PreferencesPage = 15,
    CatalogPage = 16,
    HelpPage = 17,
    AboutPage = 18,
    PageCount = 19
  };

  QTabWidget *PageControl1 = nullptr;
  QWidget *CalendarTabSheet = nullptr;
  QWidget *MoonTabSheet = nullptr;
  QWidget *EventsTabSheet = nullptr;
  QWidget *AstronomyTabSheet = nullptr;
  QWidget *OnThisDayTabSheet = nullptr;
  QWidget *LocationTabSheet = nullptr;
  QWidget *SunDialTabSheet = nullptr;
  QWidget *ClockFacesTabSheet = nullptr;
  QWidget *ConversionTabSheet = nullptr;
  QWidget *ReportsTabSheet = nullptr;
  QWidget *EventEditorTabSheet = nullptr;
  QWidget *ContactsTabSheet = nullptr;
  QWidget *QZOriginalTabSheet = nullptr;
  QWidget *RSSTabSheet = nullptr;
  QWidget *PlanetsTabSheet = nullptr;
  QWidget *PreferencesTabSheet = nullptr;
  QWidget *CatalogTabSheet = nullptr;
  QWidget *HelpTabSheet = nullptr;
  QWidget *AboutTabSheet = nullptr;

  // The page widget of a fixed index, or nullptr outside 0..18.
  QWidget *Page(int index) const;

  // The pages that are classes of their own, each declared in its folder's own
  // header (printing/ReportsPage.h, app/HelpPage.h and the like) and included
  // only where it is used.
  TReportsPage &Reports() const { return *FReports; }
  TConversionPage &Conversion() const { return *FConversion; }
  TRssPage &Rss() const { return *FRss; }
  TSundialPage &Sundial() const { return *FSundial; }
  TClocksPage &Clocks() const { return *FClocks; }
  THelpPage &Help() const { return *FHelp; }
  TPlanetsPage &Planets() const { return *FPlanets; }
  TAboutPage &About() const { return *FAbout; }
  TLocationPage &Location() const { return *FLocation; }
  TEventEditorPage &EventEditor() const { return *FEventEditor; }
  TContactsPage &Contacts() const { return *FContacts; }
  TCatalogPage &Catalog() const { return *FCatalog; }
  TMoonPage &Moon() const { return *FMoon; }
  TMiniViewPage &MiniView() const { return *FMiniView; }
  // The tool items of the main menu and the tray menu (tools/ToolMenus.h).
  TToolMenus &ToolMenus() const { return *FToolMenus; }
  TOnThisDayPage &OnThisDay() const { return *FOnThisDay; }
  TAstronomyPage &Astronomy() const { return *FAstronomy; }
  TEventsPage &Events() const { return *FEvents; }
  TCalendarPage &Calendar() const { return *FCalendar; }
  TOptionsPage &Options() const { return *FOptions; }
  // The user's diary texts and their files (organiser/DiaryStore.h).
  TDiaryStore &Diary() const { return *FDiary; }

#include "app/Form1Creation.inc"
#include "app/Form1Shell.inc"
#include "astronomy/Form1Astronomy.inc"
#include "astronomy/Form1RealTime.inc"
#include "calendar/Form1Calendar.inc"
#include "globe/Form1Globe.inc"
#include "organiser/Form1Organiser.inc"
#include "tools/Form1Tools.inc"
#include "ui/Form1Ui.inc"
#include "worldtime/Form1Worldtime.inc"

private:
  // The window's own; no page reaches it. A page holds the window it was made
  // with (TForm1 &) and uses only the public members above: the shared state
  // and the named actions of the subsystems' fragments, and the other pages
  // through their accessors. No page is a friend of the window.

  void CreatePages();

  // The diary store, made before the Calendar page that is handed it.
  std::unique_ptr<TDiaryStore> FDiary;

  std::unique_ptr<TReportsPage> FReports;
  std::unique_ptr<TConversionPage> FConversion;
  std::unique_ptr<TRssPage> FRss;
  std::unique_ptr<TSundialPage> FSundial;
  std::unique_ptr<TClocksPage> FClocks;
  std::unique_ptr<THelpPage> FHelp;
  std::unique_ptr<TPlanetsPage> FPlanets;
  std::unique_ptr<TAboutPage> FAbout;
  std::unique_ptr<TLocationPage> FLocation;
  std::unique_ptr<TEventEditorPage> FEventEditor;
  std::unique_ptr<TContactsPage> FContacts;
  std::unique_ptr<TCatalogPage> FCatalog;
  std::unique_ptr<TMoonPage> FMoon;
  std::unique_ptr<TMiniViewPage> FMiniView;
  std::unique_ptr<TToolMenus> FToolMenus;
  std::unique_ptr<TOnThisDayPage> FOnThisDay;
  std::unique_ptr<TAstronomyPage> FAstronomy;
  std::unique_ptr<TEventsPage> FEvents;
  std::unique_ptr<TCalendarPage> FCalendar;
  std::unique_ptr<TOptionsPage> FOptions;
};

extern TForm1 *Form1;
