/*
 * Routes every message box and dialog through the installed TDialogs, or through a stderr fallback
 * while none is installed. Each free helper holds a TOpenBox while it calls the current seam, so
 * OpenBoxCount stays above zero for as long as any box is open. The fallback prints the caption
 * and text and returns CautiousAnswer. The base dialog methods print a "(cancelled)" line and
 * return false, leaving the output argument untouched. The file also converts the program's
 * "|"-separated file filters into the toolkit's form and keeps the title used as the default
 * caption.
 */
#include "platform/Dialogs.h"

#include <QStringList>

#include <cstdio>

namespace {
class TStderrDialogs : public TDialogs {
public:
  TMsgResult Show(const TMessage &m) override {
    QString text = m.Text;
    // CR LF is replaced before a lone CR, so each pair becomes one newline rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString caption = m.Caption.isEmpty() ? ApplicationTitle() : m.Caption;
    std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
    // Nobody answers on stderr, so the least committing button is returned.
    return CautiousAnswer(m.Buttons);
  }
};

// Used whenever gCurrent is null.
TStderrDialogs gStderr;
TDialogs *gCurrent = nullptr;
int gOpenBoxes = 0;
// The caption until SetApplicationTitle replaces it.
QString gTitle = QStringLiteral("Veltrano 2008");
} // namespace

// Returning false means Cancel, and value stays as the caller passed it.
bool TDialogs::InputQuery(const QString &caption, const QString &prompt, QString &) {
  std::fprintf(stderr, "%s: %s (cancelled)\n", caption.toLocal8Bit().constData(),
               prompt.toLocal8Bit().constData());
  return false;
}

bool TDialogs::SelectFolder(const QString &caption, QString &) {
  std::fprintf(stderr, "%s: (cancelled)\n", caption.toLocal8Bit().constData());
  return false;
}

bool TDialogs::SaveFileName(const QString &caption, const QString &, QString &) {
  std::fprintf(stderr, "%s: (cancelled)\n", caption.toLocal8Bit().constData());
  return false;
}

bool TDialogs::ChooseColour(QColor &) {
  std::fprintf(stderr, "Colour: (cancelled)\n");
  return false;
}

bool TDialogs::OpenFileName(const QString &caption, const QString &, const QString &, QString &) {
  std::fprintf(stderr, "%s: (cancelled)\n", caption.toLocal8Bit().constData());
  return false;
}

int OpenBoxCount() {
  return gOpenBoxes;
}

TOpenBox::TOpenBox() {
  ++gOpenBoxes;
}

TOpenBox::~TOpenBox() {
  --gOpenBoxes;
}

TDialogs &CurrentDialogs() {
  return gCurrent ? *gCurrent : gStderr;
}

void SetDialogs(TDialogs *dialogs) {
  gCurrent = dialogs;
}

TMsgResult CautiousAnswer(TMsgButtons buttons) {
  switch (buttons) {
  case TMsgButtons::Ok:
    return TMsgResult::Ok;
  case TMsgButtons::YesNo:
    return TMsgResult::No;
  case TMsgButtons::OkCancel:
  case TMsgButtons::YesNoCancel:
    return TMsgResult::Cancel;
  }
  // Reached only by a value outside the four listed button sets.
  return TMsgResult::Cancel;
}

TMsgResult MessageDlg(const QString &text, TMsgKind kind, TMsgButtons buttons) {
  // The box is counted for the whole of Show, including the modal loop inside it.
  const TOpenBox open;
  return CurrentDialogs().Show({kind, QString(), text, buttons});
}

bool InputQuery(const QString &caption, const QString &prompt, QString &value) {
  const TOpenBox open;
  return CurrentDialogs().InputQuery(caption, prompt, value);
}

bool SaveFileName(const QString &caption, const QString &filter, QString &file) {
  const TOpenBox open;
  return CurrentDialogs().SaveFileName(caption, filter, file);
}

bool SelectFolder(const QString &caption, QString &folder) {
  const TOpenBox open;
  return CurrentDialogs().SelectFolder(caption, folder);
}

bool ChooseColour(QColor &colour) {
  const TOpenBox open;
  return CurrentDialogs().ChooseColour(colour);
}

bool OpenFileName(const QString &caption, const QString &folder, const QString &filter,
                  QString &file) {
  const TOpenBox open;
  return CurrentDialogs().OpenFileName(caption, folder, filter, file);
}

// For example, "JPEG files (*.jpg)|*.JPG" gives the patterns "*.JPG" and "*.jpg"; the upper-case
// spelling duplicates "*.JPG" and is skipped, so the result is "JPEG files (*.jpg) (*.JPG *.jpg)".
QString DialogNameFilter(const QString &filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList lines;
  // A trailing description without a pattern part is dropped, because i + 1 must stay within
  // parts.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    // Empty patterns are skipped, and one holding only blanks trims to empty and is skipped as
    // well.
    for (const QString &pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
      for (const QString &spelling :
           {pattern.trimmed(), pattern.trimmed().toLower(), pattern.trimmed().toUpper()})
        if (!spelling.isEmpty() && !patterns.contains(spelling))
          patterns.append(spelling);
    lines.append(parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                 QLatin1Char(')'));
  }
  // ";;" is the separator between filters that Qt's file dialogs expect.
  return lines.join(QStringLiteral(";;"));
}

void ShowMessage(const QString &text) {
  const TOpenBox open;
  // The empty caption makes the fallback use ApplicationTitle.
  CurrentDialogs().Show({TMsgKind::Plain, QString(), text, TMsgButtons::Ok});
}

TMsgResult MessageBox(const QString &caption, const QString &text, TMsgButtons buttons,
                      TMsgKind kind) {
  const TOpenBox open;
  return CurrentDialogs().Show({kind, caption, text, buttons});
}

QString ApplicationTitle() {
  return gTitle;
}

void SetApplicationTitle(const QString &title) {
  gTitle = title;
}
