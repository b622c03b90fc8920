#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

// "Replace Favourite": the eight favourites as slots to click, the place to be
// stored under them, and Replace to store it into the chosen slot. Made once by
// the Location page's Store and kept; closing only hides it.
class TReplaceForm : public QDialog {
public:
  // `replaceSlot` is the shared slot number (1..8) that storing reads; a click on a
  // slot sets it. Replace runs `store`, closes the dialog and, when the store did
  // not fail, runs `offerHome` (which asks whether the place becomes the home).
  TReplaceForm(QWidget *parent, int &replaceSlot, int homeFavourite, std::function<bool()> store,
               std::function<void()> offerHome);

  // The two lines of slot k (1..8) and of the place to be stored.
  void SetSlotTexts(int k, const QString &name, const QString &position);
  void SetPlaceTexts(const QString &name, const QString &position);
  // A disabled slot (the home) cannot be clicked.
  void SetSlotEnabled(int k, bool enabled);
  bool SlotEnabled(int k) const;
  // Slot k becomes the replace slot and is drawn highlighted, the others plain.
  void SelectSlot(int k);

  void Button1Click(); // Cancel
  // Replace. When the refresh changes the chosen slot or the place, nothing is
  // stored: the dialog stays open showing what Replace would now do.
  void Button2Click();

  // Refills the slots from the favourites as they stand; run before a click on a
  // slot is taken and before Replace stores, so that a dialog left open while the
  // favourites or the home changed never replaces what it no longer shows.
  std::function<void()> RefreshSlots;

  // Label 2k - 1 and 2k are slot k's lines; 17 and 18 the place's.
  std::array<QLabel *, 18> Labels{};
  std::array<QFrame *, 9> Boxes{};
  QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Highlight();
  int &ReplaceSlot;
  std::function<bool()> Store;
  std::function<void()> OfferHome;
};
