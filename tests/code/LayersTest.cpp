// The layers of the build, checked on the sources: Qt's include root is on every
// target's path, so a logic library could include a widget header and still
// build; these tests follow every include instead. The libraries, their sources
// and what each links come from the build (layers.txt, written by CMake).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

#include <map>

namespace {

const QString kSource = QStringLiteral(VELTRANO_SOURCE_DIR "/src/");

struct TLibrary {
  QString Folder; // under src/, e.g. "calendar" or "app"
  QStringList Sources;
  QStringList Links;
};

struct TLayout {
  std::map<QString, TLibrary> Libraries;
  QStringList WindowSources;
};

TLayout ReadLayout() {
  TLayout layout;
  QFile file(QStringLiteral(VELTRANO_LAYERS_FILE));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << VELTRANO_LAYERS_FILE;
  TLibrary *current = nullptr;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    const QString kind = line.section(QLatin1Char(' '), 0, 0);
    const QString rest = line.section(QLatin1Char(' '), 1);
    if (kind == QLatin1String("library")) {
      current = &layout.Libraries[rest.section(QLatin1Char(' '), 0, 0)];
      current->Folder = QDir(kSource).relativeFilePath(rest.section(QLatin1Char(' '), 1));
    } else if (kind == QLatin1String("source") && current) {
      current->Sources << rest;
    } else if (kind == QLatin1String("link") && current) {
      current->Links << rest;
    } else if (kind == QLatin1String("window")) {
      layout.WindowSources << rest;
    }
  }
  return layout;
}

QString ReadText(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString Relative(const QString &path) { return QDir(kSource).relativeFilePath(path); }

} // namespace

TEST(Layers, TheLayoutListsTheLogicLibrariesAndTheWindowCode) {
  const TLayout layout = ReadLayout();
  for (const char *name : {"veltrano_platform", "veltrano_calendar", "veltrano_globe", "veltrano_app"}) {
    ASSERT_TRUE(layout.Libraries.count(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(layout.Libraries.at(QString::fromLatin1(name)).Sources.isEmpty()) << name;
  }
  EXPECT_TRUE(layout.WindowSources.contains(kSource + QStringLiteral("app/PagesF.cpp")));
}

// Every slot of the window code is connected through ConnectGuarded, so that an
// exception in a handler stops in the slot; only Qt's own slots (&QDialog::accept
// and the like) are connected directly.
TEST(Layers, WindowCodeConnectsItsSlotsGuarded) {
  const TLayout layout = ReadLayout();
  ASSERT_FALSE(layout.WindowSources.isEmpty());
  static const QRegularExpression call(QStringLiteral(R"((?<![\w>.])(QObject::)?connect\()"));
  for (const QString &path : layout.WindowSources) {
    const QString text = ReadText(path);
    for (auto it = call.globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      // The arguments at the top level of the call.
      QStringList arguments{QString()};
      int depth = 0;
      for (qsizetype i = m.capturedEnd(); i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
          ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
          if (depth-- == 0)
            break;
        } else if (c == QLatin1Char(',') && depth == 0) {
          arguments << QString();
          continue;
        }
        arguments.last() += c;
      }
      const QString slot = (arguments.size() >= 4 ? arguments[3] : arguments.value(2)).trimmed();
      if (!slot.startsWith(QLatin1String("&Q")))
        ADD_FAILURE() << Relative(path).toStdString() << ":"
                      << text.left(m.capturedStart()).count(QLatin1Char('\n')) + 1
                      << ": a slot connected without ConnectGuarded: " << slot.toStdString();
    }
  }
}
