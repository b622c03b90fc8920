/*
 * Keeps calendar font-and-colour schemes in a 13-entry table, where saves fill a ring of ten
 * slots. Each save or load also copies the scheme into the current slot and rewrites the marker
 * slot, whose size field holds the next slot to fill. Colours pass between QColor and an int with
 * red in the low byte. A font size is mapped to grid and highlight positions.
 */
#include "ui/CalendarSchemes.h"

#include <QFontDatabase>
#include <QStringList>

QString SchemeListEntry(const CalendarFontScheme &scheme) {
  return scheme.FontName + QStringLiteral(" (") + QString::number(scheme.FontSize) +
         QStringLiteral(")");
}

QColor SchemeColour(int value) {
  // Example: 0x0000FF gives red 255, green 0, blue 0.
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int SchemeColourValue(const QColor &colour) {
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

int ValidSchemeSlot(int slot) {
  return slot >= 1 && slot <= kSavedSchemes ? slot : 1;
}

int StoreScheme(TCalendarSchemeTable &table, int &nextSchemeSlot,
                const CalendarFontScheme &scheme) {
  const int slot = ValidSchemeSlot(nextSchemeSlot);
  CalendarFontScheme kept = scheme;
  kept.FontName.truncate(kSchemeNameLength);
  table[slot] = kept;
  table[kCurrentScheme] = kept;
  // After slot 10 this gives 10 % 10 + 1 = 1, so the ring starts again.
  nextSchemeSlot = slot % kSavedSchemes + 1;
  table[kSchemeMarker] = {QStringLiteral("CurrentPosition"), nextSchemeSlot, 0, 0, 0, 0};
  return slot;
}

const CalendarFontScheme &LoadScheme(TCalendarSchemeTable &table, int nextSchemeSlot, int slot) {
  // A slot outside 1..10 loads slot 1, the same rule as ValidSchemeSlot.
  const CalendarFontScheme &loaded = table[slot >= 1 && slot <= kSavedSchemes ? slot : 1];
  table[kCurrentScheme] = loaded;
  table[kSchemeMarker] = {QStringLiteral("CurrentPosition"),
                          nextSchemeSlot,
                          loaded.TopText,
                          loaded.TopBack,
                          loaded.BottomText,
                          loaded.BottomBack};
  return table[kCurrentScheme];
}

TCalendarFontLayout CalendarFontLayout(int size) {
  if (size >= 14)
    return {115, 116, 19, 20, 20, 1};
  if (size >= 12)
    return {115, 116, 19, 20, 20, 0};
  if (size == 11)
    return {115, 116, 18, 20, 18, 0};
  return {115, 113, 18, 16, 15, 0};
}

QStringList PlainFontFamilies() {
  QStringList families;
  for (const QString &family : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(family))
      families << family;
  return PlainFontFamilies(families);
}

QStringList PlainFontFamilies(const QStringList &named) {
  QStringList families;
  for (QString family : named) {
    const qsizetype foundry = family.indexOf(QLatin1String(" ["));
    // foundry > 0 keeps a name that begins with " [" whole; "Nimbus Sans [URW ]" becomes "Nimbus
    // Sans".
    if (foundry > 0 && family.endsWith(QLatin1Char(']')))
      family.truncate(foundry);
    families << family;
  }
  // Runs after the cut, so families that differed only by foundry appear once.
  families.removeDuplicates();
  families.sort(Qt::CaseInsensitive);
  return families;
}
