// The euro reference rates kept from the last download.
#include "app/PagesF.h"

void TForm1::ReadCurrencyRatesOffline() {
  FileError(ProgramFolder + QStringLiteral("EURORATE2.INI"));
}
