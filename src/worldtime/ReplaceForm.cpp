/*
 * Builds the "Replace Favourite" dialog: nine boxed frames of two labels each, the first eight
 * being clickable slots and the ninth the place to be stored. The chosen slot lives in the
 * caller's int, reached by reference, so a click here changes what the caller's store later reads.
 * Clicks on a slot frame or its labels arrive through eventFilter, which refreshes the slots
 * through RefreshSlots before selecting. Highlight repaints the slots whenever the selection or a
 * slot's enabled state changes. Replace refreshes again and stores only when the chosen slot and
 * every shown text are unchanged.
 */
#include "worldtime/ReplaceForm.h"

#include "app/GuardedSlot.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>

namespace {
// Boxes 0 to 7 are the slots; box 8, with labels 16 and 17, is the place to be stored.
constexpr int kSlots = 8;
const QColor kNavy(0, 0, 128);

// The labels set no palette of their own, so they take the frame's text colour; autoFillBackground
// is needed for the frame to paint the Window colour at all.
void Colour(QWidget *widget, const QColor &text, const QColor &back) {
  QPalette colours = widget->palette();
  colours.setColor(QPalette::WindowText, text);
  colours.setColor(QPalette::Window, back);
  widget->setPalette(colours);
  widget->setAutoFillBackground(true);
}
} // namespace

TReplaceForm::TReplaceForm(QWidget *parent, int &replaceSlot, int homeFavourite,
                           std::function<bool()> store, std::function<void()> offerHome)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      ReplaceSlot(replaceSlot), Store(std::move(store)), OfferHome(std::move(offerHome)) {
  setObjectName(QStringLiteral("ReplaceForm"));
  setWindowTitle(QStringLiteral("Replace Favourite"));
  setFixedSize(216, 310);
  QFont bold = font();
  bold.setBold(true);
  for (int box = 0; box <= kSlots; ++box) {
    // The place to be stored sits a little apart from the eight slots.
    const int top = 2 + box * 28 + (box == kSlots ? 4 : 0);
    QFrame *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Slot%1").arg(box + 1));
    frame->setGeometry(2, top, 211, 26);
    frame->setFrameShape(QFrame::Box);
    Boxes[box] = frame;
    for (int line = 0; line < 2; ++line) {
      QLabel *label = new QLabel(frame);
      // Object names count from 1 (Label1 to Label18), while the Labels array counts from 0.
      label->setObjectName(QStringLiteral("Label%1").arg(box * 2 + line + 1));
      label->setGeometry(1, 1 + line * 12, 209, 12);
      label->setAlignment(Qt::AlignCenter);
      QFont face = line == 0 ? bold : font();
      face.setPixelSize(10);
      label->setFont(face);
      Labels[box * 2 + line] = label;
    }
    // Only the eight slots take clicks; the place box gets neither the cursor nor the filter.
    if (box < kSlots) {
      frame->setCursor(Qt::PointingHandCursor);
      frame->installEventFilter(this);
      // The labels cover nearly the whole frame, so a press lands on a label more often than on
      // the frame; both must be filtered.
      for (int line = 0; line < 2; ++line)
        Labels[box * 2 + line]->installEventFilter(this);
    }
  }
  QLabel *hint = new QLabel(this);
  hint->setObjectName(QStringLiteral("Label19"));
  hint->setText(
      QStringLiteral("Please click on the location you\nwant to change and then click 'Replace'."));
  hint->setAlignment(Qt::AlignCenter);
  QFont small = font();
  small.setPixelSize(10);
  hint->setFont(small);
  hint->setGeometry(2, 258, 212, 24);
  Button1 = new QPushButton(QStringLiteral("Cancel"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(24, 284, 80, 24);
  Button2 = new QPushButton(QStringLiteral("Replace"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(112, 284, 80, 24);
  Button2->setDefault(true);
  ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  ConnectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  // The place box is coloured once here; Highlight repaints only the slots.
  Colour(Boxes[kSlots], Qt::black, QColor(255, 255, 225));
  // Writes through the reference at once, so the caller's slot is 1, or 2 when the home is
  // favourite 1.
  SelectSlot(homeFavourite == 1 ? 2 : 1);
}

void TReplaceForm::SetSlotTexts(int k, const QString &name, const QString &position) {
  if (k < 1 || k > kSlots)
    return;
  // Slot k uses labels 2k - 2 and 2k - 1, so slot 3 uses indexes 4 and 5.
  Labels[2 * k - 2]->setText(name);
  Labels[2 * k - 1]->setText(position);
}

void TReplaceForm::SetPlaceTexts(const QString &name, const QString &position) {
  Labels[16]->setText(name);
  Labels[17]->setText(position);
}

void TReplaceForm::SetSlotEnabled(int k, bool enabled) {
  if (k < 1 || k > kSlots)
    return;
  Boxes[k - 1]->setEnabled(enabled);
  Labels[2 * k - 2]->setEnabled(enabled);
  Labels[2 * k - 1]->setEnabled(enabled);
  // Repainted so that a slot's text turns grey or black with its enabled state.
  Highlight();
}

bool TReplaceForm::SlotEnabled(int k) const {
  return k >= 1 && k <= kSlots && Boxes[k - 1]->isEnabled();
}

void TReplaceForm::SelectSlot(int k) {
  if (k < 1 || k > kSlots)
    return;
  ReplaceSlot = k;
  Highlight();
}

void TReplaceForm::Highlight() {
  for (int k = 1; k <= kSlots; ++k) {
    // With ReplaceSlot outside 1..8 no slot is highlighted.
    const bool chosen = k == ReplaceSlot;
    // The home's slot, which cannot be chosen, shows its texts grey.
    const QColor text = chosen                      ? QColor(Qt::white)
                        : Boxes[k - 1]->isEnabled() ? QColor(Qt::black)
                                                    : QColor(Qt::gray);
    Colour(Boxes[k - 1], text, chosen ? kNavy : QColor(Qt::white));
  }
}

bool TReplaceForm::eventFilter(QObject *watched, QEvent *event) {
  return GuardedFilterCall([&] {
    if (event->type() == QEvent::MouseButtonPress) {
      for (int k = 1; k <= kSlots; ++k) {
        const bool inSlot =
            watched == Boxes[k - 1] || watched == Labels[2 * k - 2] || watched == Labels[2 * k - 1];
        if (inSlot) {
          // The refresh comes first, so the enabled state checked next is the current one.
          if (RefreshSlots)
            RefreshSlots();
          if (Boxes[k - 1]->isEnabled())
            SelectSlot(k);
          // The press is consumed even on a disabled slot, so it never reaches the frame or label.
          return true;
        }
      }
    }
    return QDialog::eventFilter(watched, event);
  });
}

void TReplaceForm::Button1Click() {
  hide();
}

void TReplaceForm::Button2Click() {
  if (RefreshSlots) {
    // The slot number, its two lines and the place's two lines: everything Replace would act on.
    const auto shown = [this] {
      return QStringList{QString::number(ReplaceSlot), Labels[2 * ReplaceSlot - 2]->text(),
                         Labels[2 * ReplaceSlot - 1]->text(), Labels[16]->text(),
                         Labels[17]->text()};
    };
    const int chosen = ReplaceSlot;
    const QStringList before = chosen >= 1 && chosen <= kSlots ? shown() : QStringList();
    RefreshSlots();
    // The range check comes before shown(), so shown() never indexes with a slot outside 1..8. On
    // any difference the refreshed dialog stays open and nothing is stored.
    if (ReplaceSlot < 1 || ReplaceSlot > kSlots || shown() != before)
      return;
  }
  // A dialog without a store counts as stored; it is hidden before OfferHome runs, so the offer
  // appears with this dialog closed.
  const bool stored = !Store || Store();
  hide();
  if (stored && OfferHome)
    OfferHome();
}
