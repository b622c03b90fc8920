// Prints every named control of the main window, one a line: object name, the
// page it sits on (its tab caption, or "window" for the shell's own controls and
// menus), its class and its caption (text, title or tooltip). scripts/control-index
// runs it and adds where each control is made.
#include "app/PageTable.h"
#include "app/PagesF.h"
#include "app/PagesOnFirstVisit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <cstdio>

namespace {

QString Caption(const QObject *object) {
  QString text;
  if (auto *button = qobject_cast<const QAbstractButton *>(object))
    text = button->text();
  else if (auto *label = qobject_cast<const QLabel *>(object))
    text = label->text();
  else if (auto *group = qobject_cast<const QGroupBox *>(object))
    text = group->title();
  else if (auto *edit = qobject_cast<const QLineEdit *>(object))
    text = edit->placeholderText();
  else if (auto *action = qobject_cast<const QAction *>(object))
    text = action->text();
  if (text.isEmpty())
    if (auto *widget = qobject_cast<const QWidget *>(object))
      text = widget->toolTip();
  return text.simplified().replace(QLatin1Char('\t'), QLatin1Char(' '));
}

QString PageOf(const TForm1 &form, const QObject *object) {
  for (const QObject *o = object; o; o = o->parent())
    for (const TPageDef &page : kPageTable)
      if (o == form.*page.Sheet)
        return QString::fromLatin1(page.Caption);
  return QStringLiteral("window");
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TForm1 form;
  EnsureAllPagesBuilt(form);
  for (const QObject *object : form.findChildren<QObject *>()) {
    const QString name = object->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
      continue;
    std::printf("%s\t%s\t%s\t%s\n", qPrintable(name), qPrintable(PageOf(form, object)),
                object->metaObject()->className(), Caption(object).toUtf8().constData());
  }
  return 0;
}
