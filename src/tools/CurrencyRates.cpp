// The euro reference rates: read from "EURORATE2.INI" at start-up, and refreshed
// from the day's rates file when the online tasks download it.
#include "app/HelpPage.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"

#include "app/Logs.h"
#include "calendar/FormatDateTime.h"
#include "platform/Clock.h"
#include "platform/Download.h"
#include "platform/HomeClock.h"
#include "platform/KeyStore.h"
#include "tools/ConversionPage.h"
#include "tools/EuroRatesFile.h"

#include <QLabel>
#include <QLocale>

namespace {

const QString kRatesFile = QStringLiteral("EURORATE2.INI");

// The configured address of the day's rates file.
QString RatesUrl() {
  const auto stored =
      TKeyStore(TRegRoot::LocalMachine)
          .ReadString(QStringLiteral("Software\\Veltrano"), QStringLiteral("Rates URL"));
  if (stored && !stored->trimmed().isEmpty())
    return stored->trimmed();
  return QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");
}

} // namespace

void TForm1::ReadCurrencyRatesOffline() {
  const QString path = ProgramFolder + kRatesFile;
  FileError(path);
  const TStoredEuroRates stored = ReadEuroRatesFile(path);
  if (stored.Date)
    EuroRatesDate = *stored.Date;
  ApplyStoredEuroRates(stored, EuroRates);
}

void TForm1::DownloadEuroRates() {
  const QString download = ProgramFolder + QStringLiteral("EURO.WML");
  // A refused download keeps the stored rates byte for byte; the Help page and
  // the error log say why, so stale rates are not taken for today's.
  const auto refused = [this](const QString &why) {
    const QString text = QStringLiteral("European Exchange Rates not updated: ") + why;
    Help().ShowRatesLine(QStringLiteral(">> ") + text + QStringLiteral(" <<"));
    AppendLogLine(ErrorLogPath(ProgramFolder),
                  LogDateTimeText(CurrentClock().Now()) + QStringLiteral(" ") + text);
  };
  if (!FetchUrlToFile(RatesUrl(), download, kRatesDownloadLimit)) {
    refused(LastDownloadError());
    return;
  }
  const QDateTime now = HomeNow();
  const QString date = QLocale::system().toString(now.date(), QLocale::ShortFormat);
  const QString path = ProgramFolder + kRatesFile;
  QString why;
  if (!WriteEuroRatesFile(download, path, date, &why)) {
    refused(why);
    return;
  }
  Conversion().ShowRatesDate(date);
  const TStoredEuroRates stored = ReadEuroRatesFile(path);
  ApplyStoredEuroRates(stored, EuroRates);
  // The date of the rates now held, for a conversion window made after this.
  EuroRatesDate = date;
  const TDateTime moment = QDateTimeToDateTime(now);
  const QString downloaded =
      QStringLiteral(">> European Exchange Rates Downloaded: ") +
      FormatDateTime(QStringLiteral("d/m/yyyy"), moment) + QStringLiteral(" at ") +
      FormatDateTime(QStringLiteral("h:mm am/pm"), moment) + QStringLiteral(" <<");
  Help().ShowRatesLine(downloaded);
}
