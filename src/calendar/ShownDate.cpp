/*
 * Holds the shown date and signals only valid, real changes.
 */
#include "calendar/ShownDate.h"

TShownDate::TShownDate(QObject *parent) : QObject(parent) {}

void TShownDate::Set(const QDate &date) {
  if (!date.isValid() || date == FDate)
    return;
  FDate = date;
  emit Changed(FDate);
}
