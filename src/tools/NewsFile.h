#pragma once

// The news files: "news2008.ini" (the date, the newest release and the
// web links), "OLDNEWS8.INI" (the newest issue seen) and "news2008.rtf" (the
// newsletter), and the downloads that replace the first and last only with what
// reads as such a file.

#include <QByteArray>
#include <QString>

class TSettingsFile;

// The date of a news issue as the files store it; a missing or non-numeric key
// reads as 0.
struct TNewsDate {
  int Day = 0, Month = 0, Year = 0;
  bool operator==(const TNewsDate &) const = default;
};

// True when news is later than seen: year first, then month, then day.
bool NewsIsLater(const TNewsDate &news, const TNewsDate &seen);

// "Day: ", "Month: " and "Year: " of a section ("News" of the news file,
// "Updates" of the seen-news file).
TNewsDate ReadNewsDate(const TSettingsFile &file, const QString &section);
// Writes the date into the section in the order "Day: ", "Month: ", "Year: ";
// false when the file could not be written.
bool WriteNewsDate(TSettingsFile &file, const QString &section, const TNewsDate &date);

// What the online tasks read of the news file.
struct TNewsFacts {
  TNewsDate Date;         // section "News"
  QString Version, Build; // section "Latest"; "" when missing
  // The issue brings a newsletter, not a new release (Version "1.02", Build "1").
  bool NewsletterOnly() const;
};
TNewsFacts ReadNewsFacts(const TSettingsFile &file);

// Whether downloaded bytes may replace the news file: settings whose "News"
// section holds a real date. Anything else (an error page, a cut-off file) would
// lose the stored links and dates.
bool IsNewsFile(const QByteArray &bytes);
// Whether downloaded bytes are a rich-text document (they begin "{\rtf").
bool IsNewsletter(const QByteArray &bytes);
// Whether downloaded bytes are a whole newsletter: a rich-text document whose
// outer group is closed. One cut short lacks that brace and replaces nothing.
bool IsWholeNewsletter(const QByteArray &bytes);

// The news server's address from the key store ("News URL" under
// "Software\Veltrano"), without a trailing '/'; "" when none is configured.
QString NewsServerAddress();

// Downloads url into target through a side file beside it; target is replaced
// only when the download succeeded and accept() holds for its bytes. The side
// file never stays behind. True when target was replaced.
bool FetchCheckedFile(const QString &url, const QString &target,
                      bool (*accept)(const QByteArray &bytes));
