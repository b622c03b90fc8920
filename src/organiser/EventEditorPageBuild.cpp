// The Event Editor page's controls: the scheme selector with its new-scheme button,
// the check list of every stored event, the list of the year's active events with
// their category pictures, the counter and details lines and the command buttons.
#include "app/GuardedSlot.h"
#include "app/PageBuilding.h"
#include "app/PagesF.h"
#include "organiser/EventEditorPage.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>

using namespace PageBuild;

namespace {
// The rows of the year's events: light blue and white stripes (a selected row keeps
// the selection colour), the category picture 2 pixels in from the top-left corner
// and the text beside it.
class TCategoryRowDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Draws the whole row itself and never calls the base paint, so the style adds nothing. That
  // includes the focus frame, which is drawn further down.
  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    QColor back = index.row() % 2 == 0 ? QColor(218, 234, 250) : QColor(Qt::white);
    if (selected)
      back = option.palette.color(QPalette::Highlight);
    // The pen and font set below are restored, so they do not carry over to the next row painted
    // with the same painter.
    painter->save();
    painter->fillRect(option.rect, back);
    int textLeft = option.rect.left();
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull()) {
      const QList<QSize> sizes = icon.availableSizes();
      // An icon that lists no sizes is drawn at 15×15, the list's icon size.
      const QSize size = sizes.isEmpty() ? QSize(15, 15) : sizes.first();
      painter->drawPixmap(option.rect.left() + 2, option.rect.top() + 2, icon.pixmap(size));
      // With a 15-pixel picture the text starts 23 pixels in: the picture covers pixels 2 to 17,
      // and a 6-pixel gap follows.
      textLeft += size.width() + 8;
    }
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    const QRect textRect(textLeft, option.rect.top() + 2, option.rect.right() - textLeft,
                         option.rect.height() - 2);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    // The style draws no focus frame here, so a dotted 1-pixel frame marks the focused row.
    if (option.state & QStyle::State_HasFocus) {
      painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
      painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    // As wide as the widest row draws, so that the list scrolls to a long row's
    // end: the list takes every row's size from one row (its rows are of one size).
    int widest = 0;
    const QAbstractItemModel *model = index.model();
    // The width scan runs over every row on each call, so its cost grows with the list. A missing
    // model gives width 0.
    for (int row = 0; model && row < model->rowCount(index.parent()); ++row) {
      const QModelIndex at = model->index(row, index.column(), index.parent());
      const QIcon icon = at.data(Qt::DecorationRole).value<QIcon>();
      const int text = option.fontMetrics.horizontalAdvance(at.data(Qt::DisplayRole).toString());
      // The 15 + 8 matches paint's fallback picture size and gap. For example, a 100-pixel text
      // with a picture needs 129 pixels.
      widest = std::max(widest, (icon.isNull() ? 0 : 15 + 8) + text + 6);
    }
    // A font 13 pixels high gives 19 pixels, and so does any smaller font; a 16-pixel font gives
    // 20.
    return QSize(widest, std::max(option.fontMetrics.height() + 4, 19));
  }
};

// The stored events' check list: Space ticks the selected row, Enter edits it.
class TEventCheckList : public QListWidget {
public:
  using QListWidget::QListWidget;
  // When left unset, Enter goes on to QListWidget's own handling.
  std::function<void()> OnEnter;

protected:
  void keyPressEvent(QKeyEvent *event) override {
    GuardedHandlerCall([&] {
      // Return and Enter stop here and are not passed on. Every other key, Space included, goes to
      // QListWidget.
      if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && OnEnter) {
        OnEnter();
        return;
      }
      QListWidget::keyPressEvent(event);
    });
  }
};

// Every command button is 26 pixels high. The caption is read as Latin-1, so only Latin-1 literals
// show as written.
QPushButton *Button(QWidget *page, const char *name, const char *caption, int left, int top,
                    int width) {
  auto *button = Place<QPushButton>(page, name, left, top, width, 26);
  button->setText(QString::fromLatin1(caption));
  return button;
}
} // namespace

// Only the window is stored; every control pointer stays null until BuildEventEditorPage runs.
TEventEditorPage::TEventEditorPage(TForm1 &form) : Form(form) {}

// Form.EventEditorTabSheet must already exist. All controls are made before any signal is
// connected, so no handler can reach a control that is still null.
void TEventEditorPage::BuildEventEditorPage() {
  QWidget *page = Form.EventEditorTabSheet;

  Label(page, "SchemeBoxLabel", QStringLiteral("Events Scheme"), 4, 10, 95, 16);
  SchemeBox = Place<QComboBox>(page, "SchemeBox", 100, 6, 200, 24);
  NewSchemeButton = Button(page, "NewSchemeButton", "New Event Scheme", 308, 5, 140);
  ToolButton34 = Place<QToolButton>(page, "ToolButton34", 536, 5, 28, 26);
  ToolButton34->setText(QStringLiteral("?"));
  ToolButton34->setToolTip(QStringLiteral("Help"));
  ConnectGuarded(ToolButton34, &QToolButton::clicked, &Form, [this] { Form.ToolButton34Click(); });

  auto *checkList = Place<TEventCheckList>(page, "EventEditorListBox", 6, 36, 262, 292);
  // Enter on the check list does the same as the Edit Event button.
  checkList->OnEnter = [this] { EditEventButtonClick(); };
  EventEditorListBox = checkList;
  CopyEventListBox = Place<QListWidget>(page, "CopyEventListBox", 274, 36, 290, 292);
  CopyEventListBox->setItemDelegate(new TCategoryRowDelegate(CopyEventListBox));
  CopyEventListBox->setIconSize(QSize(15, 15));
  // With uniform item sizes the list asks one row's size for all of them, which is why
  // TCategoryRowDelegate::sizeHint measures every row.
  CopyEventListBox->setUniformItemSizes(true);
  CopyEventListBox->setStyleSheet(QStringLiteral("QListWidget::item { height: 17px; }"));

  // Both lines stay empty until the list handlers fill them.
  Label257 = Label(page, "Label257", QString(), 6, 332, 558, 16);
  Label207 = Label(page, "Label207", QString(), 6, 350, 558, 16);
  Label207->setTextInteractionFlags(Qt::TextSelectableByMouse);

  NewEventButton = Button(page, "NewEventButton", "New Event", 6, 372, 90);
  EditEventButton = Button(page, "EditEventButton", "Edit Event", 100, 372, 90);
  DeleteEventButton = Button(page, "DeleteEventButton", "Delete Event", 194, 372, 96);
  SortByDateButton = Button(page, "SortByDateButton", "Sort By Date", 374, 372, 94);
  SortByNameButton = Button(page, "SortByNameButton", "Sort By Name", 472, 372, 92);

  // activated is emitted only when the user picks an entry, not on setCurrentIndex, so showing a
  // scheme from code does not run SchemeBoxChange.
  ConnectGuarded(SchemeBox, &QComboBox::activated, &Form, [this] { SchemeBoxChange(); });
  ConnectGuarded(NewSchemeButton, &QPushButton::clicked, &Form, [this] { NewSchemeButtonClick(); });
  // currentRowChanged also fires when the selection moves by keyboard, not only on a click.
  ConnectGuarded(EventEditorListBox, &QListWidget::currentRowChanged, &Form,
                 [this] { EventEditorListBoxClick(); });
  // itemChanged fires on any data change of an item, including ticks and texts set from code, not
  // only a user's tick.
  ConnectGuarded(EventEditorListBox, &QListWidget::itemChanged, &Form,
                 [this](QListWidgetItem *item) {
                   EventEditorListBoxClickCheck(EventEditorListBox->row(item));
                 });
  ConnectGuarded(EventEditorListBox, &QListWidget::itemDoubleClicked, &Form,
                 [this] { EventEditorListBoxDblClick(); });
  ConnectGuarded(NewEventButton, &QPushButton::clicked, &Form, [this] { NewEventButtonClick(); });
  ConnectGuarded(EditEventButton, &QPushButton::clicked, &Form, [this] { EditEventButtonClick(); });
  ConnectGuarded(DeleteEventButton, &QPushButton::clicked, &Form,
                 [this] { DeleteEventButtonClick(); });
  // Both sorts go to the window's handlers, because the event table belongs to the window.
  ConnectGuarded(SortByDateButton, &QPushButton::clicked, &Form,
                 [this] { Form.SortByDateButtonClick(); });
  ConnectGuarded(SortByNameButton, &QPushButton::clicked, &Form,
                 [this] { Form.SortByNameButtonClick(); });
}
