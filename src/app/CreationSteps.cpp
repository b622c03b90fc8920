/*
 * Derives backslash-separated file paths, a window position and user texts from plain values, and
 * checks whether an announced version is newer than 1.02 build 1.
 */
#include "app/CreationSteps.h"

#include "calendar/CalendarArithmetic.h"
#include "platform/PathResolver.h"
#include "platform/SettingsFile.h"

#include <QFile>
#include <QFileInfo>

namespace Creation {

QString CategoryPictureFile(int category) {
  // An index outside kCategoryNames gives an empty name; category 7 gives Backgrounds\07 -
  // followed by that category's name and .bmp.
  if (category < 0 || category >= static_cast<int>(kCategoryNames.size()))
    return QString();
  return QStringLiteral("Backgrounds\\%1 - %2.bmp")
      .arg(category, 2, 10, QLatin1Char('0'))
      .arg(QString::fromLatin1(kCategoryNames[category]));
}

QString OnThisDayStem(int year, int month, int day) {
  static const char *const folders[12] = {
      "001 - 031 January\\", "032 - 060 February\\", "061 - 091 March\\",
      "092 - 121 April\\",   "122 - 152 May\\",      "153 - 182 June\\",
      "183 - 213 July\\",    "214 - 244 August\\",   "245 - 274 September\\",
      "275 - 305 October\\", "306 - 335 November\\", "336 - 366 December\\"};
  static const char *const abbreviations[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  // A year below 1, a bad month or a day past CalDaysInMonth gives an empty stem, so 29 February
  // of a common year yields nothing.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > CalDaysInMonth(month, year))
    return QString();
  // The day files number every date as in a leap year: from 1 March of a common
  // year on, the day of the year plus one.
  int dayOfYear = CalDayOfYear(day, month, year);
  // Example: 1 March 2023 is day 60 of a common year, raised to 61, giving 061 - 091
  // March\061MAR01.
  if (!CalIsLeapYear(year) && month >= 3)
    ++dayOfYear;
  return QString::fromLatin1(folders[month - 1]) +
         QStringLiteral("%1").arg(dayOfYear, 3, 10, QLatin1Char('0')) +
         QString::fromLatin1(abbreviations[month - 1]) +
         QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
}

QPoint CreationWindowPosition(QSize screen, int taskbarOffset) {
  // C++ division rounds toward zero, as the formula asks.
  return QPoint((screen.width() - 536) / 2, (screen.height() + taskbarOffset - 480) / 2);
}

QString UnwrittenFilesMessage(const QStringList &files) {
  constexpr qsizetype kNamed = 10;
  QString text = QStringLiteral("Veltrano could not write these files of its program folder:\r");
  // With thirteen files, ten are named and the other three are summed up as ... and 3 more.
  for (qsizetype i = 0; i < files.size() && i < kNamed; ++i)
    text += QStringLiteral("\r") + files[i];
  if (files.size() > kNamed)
    text += QStringLiteral("\r... and %1 more").arg(files.size() - kNamed);
  return text +
         QStringLiteral("\r\rThe folder may be read-only or the disk full. Veltrano goes on "
                        "with the files it has; changes to the files named may not be kept.");
}

QString LastBackupTextFrom(const QString &stampFile) {
  if (!QFileInfo(ResolvePath(stampFile)).isFile())
    return QStringLiteral("Last Backup: Not Known");
  const TSettingsFile stamp(stampFile);
  // A stamp file lacking a key gives an empty part there, so the line can read Last Backup:  - .
  return QStringLiteral("Last Backup: ") +
         stamp.ReadString(QStringLiteral("Data Backup"), QStringLiteral("Date: "), QString()) +
         QStringLiteral(" - ") +
         stamp.ReadString(QStringLiteral("Data Backup"), QStringLiteral("Time: "), QString());
}

bool NewerVersionAnnounced(const QString &version, const QString &build) {
  // The comparison goes by character codes: version 1.10 gives v1.10, above v1.02, so true;
  // version 1.02 needs a build above 1, and build 10 counts as above 1.
  const int order = QString(QStringLiteral("v") + version).compare(QStringLiteral("v1.02"));
  return order > 0 || (order == 0 && build.compare(QStringLiteral("1")) > 0);
}

} // namespace Creation
