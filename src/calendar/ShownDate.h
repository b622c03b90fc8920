#pragma once

#include <QDate>
#include <QObject>

// The date the day view shows, as its refresh last stored it: one value that the
// pages showing the date share. The window owns it and hands it by reference to
// what reads it. The refresh sets it at the step where it stores the shown date,
// so Changed comes in the middle of the refresh, before the grids and the lines
// are drawn.
class TShownDate : public QObject {
  Q_OBJECT

public:
  explicit TShownDate(QObject *parent = nullptr);

  // Invalid until the first refresh.
  QDate Date() const { return FDate; }
  int Year() const { return FDate.year(); }
  int Month() const { return FDate.month(); }
  int Day() const { return FDate.day(); }

  // Stores date and sends Changed when it differs from the date stored; an
  // invalid date is refused and changes nothing.
  void Set(const QDate &date);

signals:
  void Changed(const QDate &date);

private:
  QDate FDate;
};
