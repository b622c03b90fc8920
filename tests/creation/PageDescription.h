#pragma once

// What a page of the main window shows, as lines a test can compare.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

// What a page shows, control by control in the order they are stacked: name,
// kind, place, whether it is shown and enabled, tip, and its text, picture,
// state or value.
inline std::vector<std::string> Describe(QWidget *page) {
  std::vector<std::string> lines;
  for (QWidget *w : page->findChildren<QWidget *>()) {
    QString line = QString::fromLatin1(w->metaObject()->className()) + ' ' + w->objectName();
    const QRect r = w->geometry();
    line += QStringLiteral(" %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    line += w->isVisibleTo(page) ? " shown" : " hidden";
    line += w->isEnabled() ? "" : " disabled";
    if (!w->toolTip().isEmpty())
      line += " tip:" + w->toolTip();
    if (auto *label = qobject_cast<QLabel *>(w)) {
      QString text = label->text();
      // The system line holds the machine's uptime, which may move on between
      // two starts.
      if (w->objectName() == QLatin1String("About348"))
        text.replace(QRegularExpression(QStringLiteral("[0-9]")), QStringLiteral("#"));
      line += " text:" + text;
      const QImage picture = label->pixmap().toImage();
      if (!picture.isNull())
        line +=
            QStringLiteral(" picture:%1x%2:%3")
                .arg(picture.width())
                .arg(picture.height())
                .arg(qChecksum(QByteArrayView(reinterpret_cast<const char *>(picture.constBits()),
                                              picture.sizeInBytes())));
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
      line += " text:" + button->text();
      line += button->isChecked() ? " checked" : "";
      line += button->icon().isNull() ? "" : " icon";
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
      line += " text:" + edit->text();
    } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
      line += " text:" + rich->toPlainText();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
      line += " text:" + plain->toPlainText();
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
      line += QStringLiteral(" items:%1 at:%2 ").arg(box->count()).arg(box->currentIndex()) +
              box->currentText();
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(w)) {
      line += QStringLiteral(" value:%1").arg(slider->value());
    } else if (auto *date = qobject_cast<QDateTimeEdit *>(w)) {
      line += " at:" + date->dateTime().toString(Qt::ISODate);
    }
    lines.push_back(line.toStdString());
  }
  return lines;
}

// The first line where two descriptions part, for a readable failure.
inline std::string FirstDifference(const std::vector<std::string> &a,
                                   const std::vector<std::string> &b,
                                   const std::string &first = "made at start",
                                   const std::string &second = "made on visit") {
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string left = i < a.size() ? a[i] : "(none)";
    const std::string right = i < b.size() ? b[i] : "(none)";
    if (left != right)
      return "\n  " + first + ": " + left + "\n  " + second + ": " + right;
  }
  return {};
}
