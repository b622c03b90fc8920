/*
 * Defines the table of save kinds the safety tests drive: each entry pairs a name and a file path,
 * relative to the program folder, with a function that writes version g of that file through the
 * program's own save code. Each save function puts Version(g), or a colour or icon position
 * derived from g, into the file, so that different versions give different bytes and a test can
 * tell which whole version a file holds. CopySaveKindParts must run on a folder first, because
 * several saves read the file they rewrite and fail when it is absent. FindSaveKind looks an entry
 * up by its name.
 */
#include "SaveKinds.h"

#include "calendar/OnThisDayFiles.h"
#include "calendar/QuotesFile.h"
#include "globe/readers/GlobeXML.h"
#include "organiser/DiaryFiles.h"
#include "organiser/EventScheme.h"
#include "platform/Cp1252.h"
#include "platform/KeyStore.h"
#include "platform/PathResolver.h"
#include "platform/Processes.h"
#include "platform/SettingsFile.h"
#include "support/TempProgramFolder.h"
#include "tools/DesktopIcons.h"
#include "tools/Snapshot.h"
#include "worldtime/Favourites.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <memory>

namespace {
// The same width for every version, so no version leaves bytes of another.
QString Version(int g) {
  // The zero-padding keeps the width fixed: g=7 gives "Version 00000007" and g=123 gives "Version
  // 00000123", both 16 characters, so a shorter version can't leave a longer one's tail behind
  // while g stays below 10^8.
  return QStringLiteral("Version %1").arg(g, 8, 10, QLatin1Char('0'));
}

bool SaveSettings(const QString &folder, int g) {
  // As "Save Settings" does: several keys of one file, written once.
  TSettingsFile ini(folder + QStringLiteral("QZ600.INI"));
  ini.BeginUpdate();
  ini.WriteString(QStringLiteral("Settings"), QStringLiteral("Times QZ Used: "),
                  QStringLiteral("%1").arg(g, 8, 10, QLatin1Char('0')));
  ini.WriteString(QStringLiteral("Pictures"), QStringLiteral("Wallpapers By: "), Version(g));
  return ini.EndUpdate();
}

bool SaveDiary(const QString &folder, int g) {
  DiaryYear year;
  // Only every seventh slot gets an entry (d = 0, 7, 14, ...), each tagged with its one-based day
  // number; slot 14, for example, reads "... day 015".
  for (int d = 0; d < kDiarySlots; d += 7)
    year[d] =
        MakeDiaryEntry(Version(g) + QStringLiteral(" day %1").arg(d + 1, 3, 10, QLatin1Char('0')));
  return WriteDiaryFile(folder + DiaryYearFileName(2011), FormatDiaryYear(year));
}

bool SaveOnThisDayPage(const QString &folder, int g) {
  QStringList lines;
  for (int i = 0; i < 40; ++i)
    lines << Version(g) + QStringLiteral(" happened, line %1").arg(i, 2, 10, QLatin1Char('0'));
  // This is the page the kinds table lists as "062MAR02.TXT", inside the March folder that
  // CopySaveKindParts copies.
  return SaveOnThisDay(folder + OnThisDayRelativeBase(2, 3, 2023), lines);
}

bool SaveQuotation(const QString &folder, int g) {
  QFile file(ResolvePath(folder + QStringLiteral("Data\\QUOTES.DAT")));
  TQuotesFile quotes(file);
  // Record 1 is loaded before Save so that Save rewrites that record; a failed open, seek or load
  // counts as a failed save.
  if (!quotes.Open() || !quotes.Seek(1) || !quotes.ShowRecord())
    return false;
  return quotes.Save({Version(g), QStringLiteral("Author"), QStringLiteral("Type")}, false);
}

bool SaveEvents(const QString &folder, int g) {
  const QString path = ResolvePath(folder + QStringLiteral("Data\\Scheme601.TXT"));
  auto content = std::make_unique<TSchemeFileContent>();
  // With fewer than two entries there is no slot 2 to rename, so that also counts as a failed
  // save; slots are one-based, from 1 to Count.
  if (ReadEventSchemeFile(path, *content) != TSchemeReadStatus::Read || content->Count < 2)
    return false;
  auto table = std::make_unique<TEventTable>();
  table->Count = content->Count;
  for (int i = 1; i <= content->Count; ++i)
    table->Slots[i] = content->Entries[i];
  table->Slots[2][efName] = Version(g);
  return WriteEventSchemeFile(path, *table);
}

bool SaveFavourites(const QString &folder, int g) {
  const QString path = ResolvePath(folder + QStringLiteral("Data\\Memorised Locations.TXT"));
  QStringList lines;
  if (!ReadTextLines(path, lines))
    return false;
  TFavouriteRecords records = ReadFavouriteRecords(lines);
  // Only the first field of record 3 changes between versions.
  records.Record(3)[0] = Version(g);
  return WriteTextLines(path, FavouriteFileLines(records));
}

// The desktop's own icon file, rewritten by a move of one icon.
bool SaveDesktopIcons(const QString &folder, int g) {
  // The desktop is not asked to read its file again: there is none here.
  static class : public TProcessStarter {
  public:
    bool StartDetached(const QString &, const QStringList &) override { return true; }
    QString FindExecutable(const QString &) override { return {}; }
  } noDesktop;
  // The starter is static, so the pointer passed here stays valid after this function returns.
  SetProcessStarter(&noDesktop);
  const std::unique_ptr<TDesktopIconList> icons =
      XfceDesktopIconList(folder + QStringLiteral("xfce4/desktop/icons.screen0-1024x768.rc"));
  if (icons->Count() < 2)
    return false;
  // The position comes from g's last two decimal digits: g=23 moves icon 1 to (3, 2). The save
  // counts as successful only when MoveFailure is empty.
  icons->Move(1, PackIconPosition(g % 10, g / 10 % 10));
  return icons->MoveFailure().isEmpty();
}

bool SaveSnapshotPicture(const QString &folder, int g) {
  QImage picture(48, 32, QImage::Format_RGB32);
  // Multiplying by an odd constant and keeping the low 24 bits gives each g below 2^24 its own
  // colour, and the top byte keeps the pixel opaque.
  picture.fill(QColor::fromRgb(QRgb(0xFF000000u | quint32(g * 2654435761u & 0xFFFFFFu))));
  return SaveSnapshot(picture, folder + QStringLiteral("Snapshots/QZSNAP.BMP"), false);
}

bool SaveGlobeEnvironment(const QString &folder, int g) {
  TGXML_Document doc;
  // Version(g) goes into an attribute so that the saved file differs from one version to the next.
  doc.LoadFromText(QStringLiteral("<TGlobe MinTextHeight=\"%1\"/>").arg(Version(g)));
  return doc.SaveToFile(folder + QStringLiteral("tglobe.env"));
}

bool SaveKeyStore(const QString &folder, int g) {
  TKeyStore store(folder + QStringLiteral("HKLM.json"));
  return store.WriteString(QStringLiteral("Software\\Veltrano"), QStringLiteral("Version"),
                           Version(g));
}
} // namespace

const std::vector<TSaveKind> &SaveKinds() {
  static const std::vector<TSaveKind> kinds = {
      {"settings", "QZ600.INI", SaveSettings},
      {"diary", "Data/DIARIES/DIARY_2011.TXT", SaveDiary},
      {"onthisday", "On This Day/061 - 091 March/062MAR02.TXT", SaveOnThisDayPage},
      {"quotations", "Data/QUOTES.DAT", SaveQuotation},
      {"events", "Data/Scheme601.TXT", SaveEvents},
      {"favourites", "Data/Memorised Locations.TXT", SaveFavourites},
      {"keystore", "HKLM.json", SaveKeyStore},
      {"desktopicons", "xfce4/desktop/icons.screen0-1024x768.rc", SaveDesktopIcons},
      {"snapshot", "Snapshots/QZSNAP.BMP", SaveSnapshotPicture},
      {"globeenv", "tglobe.env", SaveGlobeEnvironment},
  };
  return kinds;
}

// A linear search by name; an unknown name gives nullptr.
const TSaveKind *FindSaveKind(const QString &name) {
  for (const TSaveKind &kind : SaveKinds())
    if (name == QLatin1String(kind.Name))
      return &kind;
  return nullptr;
}

bool CopySaveKindParts(const QString &folder) {
  const QString shipped = TempProgramFolder::ShippedData();
  // Without the shipped data nothing can be copied, so the function fails.
  if (shipped.isEmpty())
    return false;
  for (const char *part :
       {"QZ600.INI", "Data/QUOTES.DAT", "Data/Scheme601.TXT", "Data/Memorised Locations.TXT",
        "Data/DIARY_2010.TXT", "On This Day/061 - 091 March"}) {
    const QString from = shipped + "/" + QString::fromLatin1(part);
    const QString to = folder + QString::fromLatin1(part);
    QDir().mkpath(QFileInfo(to).path());
    // A directory part is copied one level deep: its files only, not its subfolders.
    if (QFileInfo(from).isDir()) {
      QDir().mkpath(to);
      for (const QString &name : QDir(from).entryList(QDir::Files))
        if (!QFile::copy(from + "/" + name, to + "/" + name))
          return false;
    } else if (!QFile::copy(from, to)) {
      return false;
    }
  }
  // Xfce's icon file as the desktop writes it, and the snapshots' folder.
  QDir().mkpath(folder + QStringLiteral("xfce4/desktop"));
  QFile icons(folder + QStringLiteral("xfce4/desktop/icons.screen0-1024x768.rc"));
  // A fixed file with two icons, Home and Trash, so that SaveDesktopIcons finds the two icons it
  // needs.
  if (!icons.open(QIODevice::WriteOnly) ||
      icons.write("[xfdesktop-version-4.10.3+-rcfile_format]\n4.10.3+=true\n\n[Home]\nrow=0\n"
                  "col=0\n\n[Trash]\nrow=1\ncol=0\n") < 0)
    return false;
  icons.close();
  // The diary and snapshot saves write into these folders, and none of the copied parts creates
  // them.
  return QDir().mkpath(folder + QStringLiteral("Data/DIARIES")) &&
         QDir().mkpath(folder + QStringLiteral("Snapshots"));
}
