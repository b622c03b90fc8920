#pragma once

#include "worldtime/NewCity.h"

#include <QDialog>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Add New Location": the user's own place with its coordinates, zone and
// daylight-saving rule, added to (or amended in) the user-defined list. Made once
// by the Location page's New and Edit and kept; Save hides it.
class TNewCityForm : public QDialog {
public:
  // What Save needs of the main window.
  struct THost {
    std::function<void(const QString &)> FileError; // ends the program on a missing file
    QString UserPlacesPath;                         // Data\User Defined.TXT, resolved
    std::function<void()> RefreshLocationPage; // the city, then the list when it shows USER-DEFINED
    // The place was added and should become a favourite: the page shows it at
    // `position` of the user-defined list, then Store runs.
    std::function<void(int position)> StoreAsFavourite;
    std::function<bool()> EditMode; // NewCityEditMode
  };

  TNewCityForm(QWidget *parent, const QStringList &zoneLines, THost host);

  // The fields as they stand, and Save's checks and writing.
  TNewCityInput Input() const;
  // Runs Save; true when the file was written.
  bool Button2Click();
  void Button1Click(); // Cancel
  // The presets: 0 UK/EC, 1 US/CAN, 2 Australia; only while a rule is chosen.
  void ApplyPreset(int preset);
  void SetRuleChosen(bool rule);
  // Fills every field for editing from a record as the file holds it: the decimal
  // boxes and the degrees and minutes boxes alike, so either unit shows the place.
  void ShowRecord(const TLocationRecord &record);
  void ClearForNew();

  QLineEdit *CityEdit = nullptr, *CountryEdit = nullptr, *LatitudeEdit = nullptr,
            *LongitudeEdit = nullptr;
  QLineEdit *LatDegrees = nullptr, *LatMinutes = nullptr, *LonDegrees = nullptr,
            *LonMinutes = nullptr;
  QComboBox *NorthSouth = nullptr, *WestEast = nullptr;
  QCheckBox *DegreesMinutes = nullptr;
  QListWidget *ZoneList = nullptr;
  QRadioButton *NoRule = nullptr, *PerRule = nullptr;
  std::array<QComboBox *, 3> BeginBoxes{}, EndBoxes{};
  std::array<QLabel *, 6> Presets{};
  QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void ShowDegreesMinutesBoxes(bool on);
  // "D°M'" switched: the boxes coming into view take the place the others hold, so
  // what the user typed in one unit is not lost to stale values in the other.
  void CarryDegreesMinutes(bool on);
  THost Host;
};
