// The start-up programs manager window.
#include "tools/AUTORUN.h"

#include "app/GuardedSlot.h"
#include "platform/Dialogs.h"
#include "tools/Shortcuts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

// Builds a fixed 606 by 326 window laid out in pixels and reads the start-up entries once. The
// list is not read again while the window exists.
TNewAutoRunForm::TNewAutoRunForm(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("NewAutoRunForm"));
  setWindowTitle(QStringLiteral("AutoRun Entries"));
  setFixedSize(606, 326);

  // A navy strip across the top carries a centred white label. ListView1MouseDown later replaces
  // the label's text with the details of the row that was clicked.
  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setGeometry(0, 0, 606, 20);
  Shape1->setAutoFillBackground(true);
  QPalette strip = Shape1->palette();
  strip.setColor(QPalette::Window, QColor(0, 0, 128));
  Shape1->setPalette(strip);
  Label1 = new QLabel(Shape1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(4, 1, 598, 18);
  Label1->setAlignment(Qt::AlignCenter);
  QPalette white = Label1->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  Label1->setPalette(white);
  Label1->setText(QStringLiteral("Untick a program and save to stop it starting at login"));

  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels(
      {QStringLiteral("Program"), QStringLiteral("Path"), QStringLiteral("Entry")});
  ListView1->setColumnWidth(0, 175);
  ListView1->setColumnWidth(1, 225);
  ListView1->setColumnWidth(2, 185);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setUniformRowHeights(true);
  ListView1->setIconSize(QSize(16, 16));
  ListView1->viewport()->setCursor(Qt::PointingHandCursor);
  // Mouse presses on the list's viewport pass through eventFilter. That is where MousePressing is
  // set, which decides whether a change to a check box counts.
  ListView1->viewport()->installEventFilter(this);

  Button6 = new QPushButton(QStringLiteral("Save Registry Entries"), this);
  Button6->setObjectName(QStringLiteral("Button6"));
  Button4 = new QPushButton(QStringLiteral("Add File to All Users Startup"), this);
  Button4->setObjectName(QStringLiteral("Button4"));
  Button5 = new QPushButton(QStringLiteral("Add File to Current User Startup"), this);
  Button5->setObjectName(QStringLiteral("Button5"));
  Button6->setGeometry(8, 301, 160, 24);
  Button4->setGeometry(172, 301, 210, 24);
  Button5->setGeometry(386, 301, 212, 24);
  ConnectGuarded(Button6, &QPushButton::clicked, this, &TNewAutoRunForm::Button6Click);
  ConnectGuarded(Button4, &QPushButton::clicked, this, &TNewAutoRunForm::Button4Click);
  ConnectGuarded(Button5, &QPushButton::clicked, this, &TNewAutoRunForm::Button5Click);
  ConnectGuarded(ListView1, &QTreeWidget::itemDoubleClicked, this,
                 &TNewAutoRunForm::ListView1DblClick);
  ConnectGuarded(ListView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item) {
    // Only a press of the mouse on the check box changes what Save removes.
    const int entry = item->data(0, Qt::UserRole).toInt();
    // The check states set while the list is being filled also arrive here, but MousePressing is
    // false then, so every entry keeps Enabled true. Rows without an entry store -1 and fail the
    // bounds test.
    if (MousePressing && entry >= 0 && entry < static_cast<int>(List.Entries.size()))
      List.Entries[static_cast<size_t>(entry)].Enabled = item->checkState(0) == Qt::Checked;
  });

  // Every user's folder belongs to the system; only its owner may add to it.
  const QString common = CommonStartupFolder();
  // The button is disabled when the first system folder is missing or cannot be written to. An
  // empty folder name is not a directory, so it disables the button as well.
  if (!QFileInfo(common).isDir() || !QFileInfo(common).isWritable()) {
    Button4->setEnabled(false);
    Button4->setToolTip(QStringLiteral("Only the system's administrator may add programs for "
                                       "every user (") +
                        common + QStringLiteral(")"));
  }

  // The system locale name, such as "en_GB", chooses the localised Name of each desktop entry.
  List = ReadAutorunEntries(QLocale::system().name());
  // Rows alternate between the tooltip base colour, on even indexes starting with the first row,
  // and white, across all three columns.
  const QBrush even = QToolTip::palette().brush(QPalette::ToolTipBase);
  int index = 0;
  for (const TAutorunRow &row : List.Rows) {
    auto *item = new QTreeWidgetItem(ListView1, {row.Caption, row.Path, row.Place});
    // The entry index, or -1 for none, is kept in the first column's user data. The click,
    // double-click and check handlers all read it from there.
    item->setData(0, Qt::UserRole, row.Entry);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only rows with an entry get a check box, and each starts ticked, in step with Enabled being
    // true on every entry.
    if (row.Entry >= 0) {
      flags |= Qt::ItemIsUserCheckable;
      item->setCheckState(0, Qt::Checked);
    }
    item->setFlags(flags);
    if (!row.IconName.isEmpty()) {
      const QIcon icon = QIcon::fromTheme(row.IconName);
      if (!icon.isNull())
        item->setIcon(0, icon);
    }
    for (int column = 0; column < 3; ++column)
      item->setBackground(column, index % 2 == 0 ? even : QBrush(Qt::white));
    ++index;
  }
  // The height follows the row count: for example, 10 rows give 17 × 10 + 23 = 193 pixels, and
  // more than 15 rows stay at 278 and scroll.
  ListView1->setGeometry(8, 22, 590, AutorunListHeight(static_cast<int>(List.Rows.size())));
}

// The base class handles the event first, then FormShow matches the parent's stay-on-top state.
void TNewAutoRunForm::showEvent(QShowEvent *event) {
  GuardedHandlerCall([&] {
    QDialog::showEvent(event);
    FormShow();
  });
}

// The window stays on top only when its parent does; with no parent the hint is cleared.
void TNewAutoRunForm::FormShow() {
  // Above the main window, which may itself be kept on top.
  setWindowFlag(Qt::WindowStaysOnTopHint,
                parentWidget() && parentWidget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

bool TNewAutoRunForm::eventFilter(QObject *watched, QEvent *event) {
  return GuardedFilterCall([&] {
    if (watched == ListView1->viewport()) {
      if (event->type() == QEvent::MouseButtonPress) {
        MousePressing = true;
        ListView1MouseDown(static_cast<QMouseEvent *>(event)->position().toPoint());
      } else if (event->type() == QEvent::MouseButtonRelease) {
        // The check box changes as the button comes up; the mark lasts until then.
        QTimer::singleShot(0, this, GuardSlot([this] { MousePressing = false; }));
      }
    }
    // Every event is passed on to the base filter, so the list still receives all presses and
    // releases itself.
    return QDialog::eventFilter(watched, event);
  });
}

// SelectedEntry stores the row plus one, so 0 keeps meaning that no row was pressed.
void TNewAutoRunForm::ListView1MouseDown(const QPoint &at) {
  QTreeWidgetItem *item = ListView1->itemAt(at);
  if (!item)
    return;
  const int row = ListView1->indexOfTopLevelItem(item);
  SelectedEntry = row + 1;
  ListView1->setCurrentItem(item);
  const int entry = item->data(0, Qt::UserRole).toInt();
  // A row without an entry has nothing more to show than its Path column.
  if (entry < 0) {
    Label1->setText(item->text(1));
    return;
  }
  const TAutorunEntry &e = List.Entries[static_cast<size_t>(entry)];
  // A registry entry shows its root and key, and a folder entry shows the full path of its entry
  // file, which is held in Command.
  Label1->setText(e.IsRegistry ? e.Root + QLatin1Char('\\') + e.Key : e.Command);
}

void TNewAutoRunForm::ListView1DblClick() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item)
    return;
  const int entry = item->data(0, Qt::UserRole).toInt();
  // A registry entry shows the value's command text and a folder entry shows its resolved program
  // or address (Name). A row without an entry shows its Path column.
  const QString text = entry < 0 ? item->text(1)
                                 : (List.Entries[static_cast<size_t>(entry)].IsRegistry
                                        ? List.Entries[static_cast<size_t>(entry)].Command
                                        : List.Entries[static_cast<size_t>(entry)].Name);
  MessageDlg(text, TMsgKind::Information, TMsgButtons::Ok);
}

// Acts only on entries whose Enabled is false. List is not changed afterwards, so saving again
// repeats the attempt for the same entries.
void TNewAutoRunForm::Button6Click() {
  if (MessageDlg(QStringLiteral("Are you sure you want to go ahead?"), TMsgKind::Confirmation,
                 TMsgButtons::YesNo) != TMsgResult::Yes)
    return;
  const QString user = UserStartupFolder();
  for (const TAutorunEntry &entry : List.Entries) {
    if (entry.Enabled)
      continue;
    if (!entry.IsRegistry) {
      // Failures of folder entries are reported one by one with the entry's file path.
      if (!RemoveStartupEntry(entry, user))
        MessageDlg(QStringLiteral("Unable to stop this program starting at login:\r") +
                       entry.Command,
                   TMsgKind::Warning, TMsgButtons::Ok);
      continue;
    }
    // When RemoveOwnValue is set it does the whole removal in place of RemoveAutorunValue. Only a
    // successful removal produces a message; a failed registry removal shows nothing.
    const bool removed = RemoveOwnValue ? RemoveOwnValue(entry)
                                        : RemoveAutorunValue(entry.Root, entry.Key, entry.Name);
    if (removed)
      ShowMessage(entry.Name + QStringLiteral(" will no longer autorun from the ") + entry.Root +
                  QStringLiteral(" registry."));
  }
}

// Cancelling either the file dialog or the title prompt ends the call without any change. The
// folder is created first, and the shortcut's working folder is the chosen program's own folder.
void TNewAutoRunForm::AddFile(const QString &folder, const QString &done) {
  QString file;
  if (!OpenFileName(QStringLiteral("Add a Program to Startup"), QStringLiteral("/usr/bin"),
                    QStringLiteral("Programs (*)"), file))
    return;
  QString title;
  if (!InputQuery(QStringLiteral("Autorun Program Title Confirmation"),
                  QStringLiteral("Please enter the title to appear in the Startup menu.\r"), title))
    return;
  QDir().mkpath(folder);
  QString written;
  ShellLinkCreateWithDetails(file, 4, folder, written, title, QString(), QString(),
                             QFileInfo(file).absolutePath());
  // An empty written path is the only sign of failure that is checked here.
  if (written.isEmpty()) {
    MessageDlg(QStringLiteral("The program could not be added to the Startup folder:\r") + folder,
               TMsgKind::Warning, TMsgButtons::Ok);
    return;
  }
  MessageDlg(done + title, TMsgKind::Information, TMsgButtons::Ok);
}

void TNewAutoRunForm::Button4Click() {
  AddFile(CommonStartupFolder(),
          QStringLiteral("Program successfully added to the common Startup folder:\r\r"));
}

void TNewAutoRunForm::Button5Click() {
  AddFile(UserStartupFolder(),
          QStringLiteral("Program successfully added to your Startup folder:\r\r"));
}
