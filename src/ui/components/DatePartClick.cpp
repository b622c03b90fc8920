#include "ui/components/DatePartClick.h"

#include "app/GuardedSlot.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

class TDatePartClick : public QObject {
public:
  explicit TDatePartClick(QDateTimeEdit *box) : QObject(box), Box(box) {}

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    // The box moves its current part with the caret once the click is handled.
    if (event->type() == QEvent::MouseButtonRelease)
      QTimer::singleShot(
          0, Box, GuardSlot([box = Box] { box->setSelectedSection(box->currentSection()); }));
    return false;
  }

private:
  QDateTimeEdit *Box;
};

} // namespace

void SelectPartOnClick(QDateTimeEdit *box) {
  if (auto *text = box->findChild<QLineEdit *>())
    text->installEventFilter(new TDatePartClick(box));
}
