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

// The file's #include lines: the quoted ones resolved to project files (against
// src/, then the file's own folder), the angled ones as written.
struct TIncludes {
  QStringList Project, System;
};

TIncludes IncludesOf(const QString &path) {
  static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"),
                                          QRegularExpression::MultilineOption);
  TIncludes result;
  const QString text = ReadText(path);
  for (auto it = include.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString name = m.captured(2);
    if (m.captured(1) == QLatin1String("<")) {
      result.System << name;
      continue;
    }
    for (const QString &candidate :
         {kSource + name, QFileInfo(path).path() + QLatin1Char('/') + name})
      if (QFileInfo(candidate).isFile()) {
        result.Project << QFileInfo(candidate).canonicalFilePath();
        break;
      }
  }
  return result;
}

// Every project file a source reaches through its includes, each with the file
// that included it (to print the chain).
std::map<QString, QString> Reached(const QString &source) {
  std::map<QString, QString> from{{QFileInfo(source).canonicalFilePath(), QString()}};
  QStringList queue{QFileInfo(source).canonicalFilePath()};
  while (!queue.isEmpty()) {
    const QString file = queue.takeFirst();
    for (const QString &next : IncludesOf(file).Project)
      if (from.emplace(next, file).second)
        queue << next;
  }
  return from;
}

QString Relative(const QString &path) {
  return QDir(kSource).relativeFilePath(path);
}

QString Chain(const std::map<QString, QString> &from, QString file) {
  QStringList chain;
  for (; !file.isEmpty(); file = from.at(file))
    chain.prepend(Relative(file));
  return chain.join(QStringLiteral(" -> "));
}

// Headers of QtWidgets and of QtPrintSupport (which builds on it).
bool IsWidgetHeader(const QString &name) {
  static const QStringList dirs = [] {
    return QStringLiteral(VELTRANO_WIDGETS_INCLUDES).split(QLatin1Char(':'), Qt::SkipEmptyParts);
  }();
  if (name.startsWith(QLatin1String("QtWidgets/")) ||
      name.startsWith(QLatin1String("QtPrintSupport/")))
    return true;
  for (const QString &dir : dirs)
    if (QFileInfo::exists(dir + QLatin1Char('/') + name))
      return true;
  return false;
}

// The top folder under src/ of a project file ("" outside src/).
QString TopFolder(const QString &path) {
  const QString relative = Relative(path);
  return relative.startsWith(QLatin1String("..")) ? QString()
                                                  : relative.section(QLatin1Char('/'), 0, 0);
}

// The astronomy library's binary interface: loaded by name, never linked, its
// header is the contract every caller may read.
bool IsLoadedLibraryInterface(const QString &path) {
  return Relative(path) == QLatin1String("lunar/LunarApi.h");
}

QSet<QString> AllowedFolders(const TLayout &layout, const QString &library) {
  QSet<QString> folders;
  QStringList queue{library};
  QSet<QString> seen{library};
  while (!queue.isEmpty()) {
    const auto it = layout.Libraries.find(queue.takeFirst());
    if (it == layout.Libraries.end())
      continue; // Qt, JPEG and the like
    folders << it->second.Folder;
    for (const QString &link : it->second.Links)
      if (!seen.contains(link)) {
        seen << link;
        queue << link;
      }
  }
  return folders;
}

} // namespace

TEST(Layers, TheLayoutListsTheLogicLibrariesAndTheWindowCode) {
  const TLayout layout = ReadLayout();
  for (const char *name :
       {"veltrano_platform", "veltrano_calendar", "veltrano_globe", "veltrano_app"}) {
    ASSERT_TRUE(layout.Libraries.count(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(layout.Libraries.at(QString::fromLatin1(name)).Sources.isEmpty()) << name;
  }
  EXPECT_TRUE(layout.WindowSources.contains(kSource + QStringLiteral("app/PagesF.cpp")));
}

// A logic library reaches, through every include of its sources, only its own
// folder and the folders of the libraries it links, and never a widget header.
TEST(Layers, LogicLibrariesReachNoWidgetsAndOnlyWhatTheyLink) {
  const TLayout layout = ReadLayout();
  for (const auto &[name, library] : layout.Libraries) {
    for (const QString &link : library.Links)
      EXPECT_FALSE(link.contains(QLatin1String("Widgets")) ||
                   link.contains(QLatin1String("PrintSupport")))
          << name.toStdString() << " links " << link.toStdString();
    const QSet<QString> allowed = AllowedFolders(layout, name);
    QSet<QString> reported;
    for (const QString &source : library.Sources) {
      const std::map<QString, QString> from = Reached(source);
      for (const auto &[file, parent] : from) {
        const QString folder = TopFolder(file);
        if (!folder.isEmpty() && !allowed.contains(folder) && !IsLoadedLibraryInterface(file) &&
            !reported.contains(file)) {
          reported << file;
          ADD_FAILURE() << name.toStdString() << " reaches " << folder.toStdString()
                        << ", which it does not link: " << Chain(from, file).toStdString();
        }
        for (const QString &header : IncludesOf(file).System)
          if (IsWidgetHeader(header) && !reported.contains(file + header)) {
            reported << file + header;
            ADD_FAILURE() << name.toStdString() << " reaches the widget header <"
                          << header.toStdString() << ">: " << Chain(from, file).toStdString();
          }
      }
    }
  }
}

// A page or another part of the window that is a class of its own (declared with
// a constructor taking the window, as printing/ReportsPage.h declares
// TReportsPage and tools/ToolMenus.h TToolMenus) is window code, included only by
// the sources that use it: the window's shared header never reaches one, or a
// change to one page would rebuild every page again, and no logic library
// reaches one.
bool IsPageHeader(const QString &path) {
  static const QRegularExpression page(QStringLiteral(R"(\bexplicit\s+T\w+\s*\(\s*TForm1\s*&)"));
  return path.endsWith(QLatin1String(".h")) && page.match(ReadText(path)).hasMatch();
}

TEST(Layers, PageHeadersAreReachedOnlyByTheWindowCodeThatUsesThem) {
  const TLayout layout = ReadLayout();
  int pages = 0;
  for (const QString &source : layout.WindowSources)
    for (const auto &[file, parent] : Reached(source))
      pages += IsPageHeader(file) && parent == source;
  EXPECT_GT(pages, 0) << "no window source includes a page header: the rule checks nothing";
  const std::map<QString, QString> shared = Reached(kSource + QStringLiteral("app/PagesF.h"));
  for (const auto &[file, parent] : shared)
    if (IsPageHeader(file))
      ADD_FAILURE() << "the window's shared header reaches a page: "
                    << Chain(shared, file).toStdString();
  for (const auto &[name, library] : layout.Libraries)
    for (const QString &source : library.Sources) {
      const std::map<QString, QString> from = Reached(source);
      for (const auto &[file, parent] : from)
        if (IsPageHeader(file))
          ADD_FAILURE() << name.toStdString() << " reaches the page header "
                        << Chain(from, file).toStdString();
    }
}

// Inside the globe library the folders build on each other: geometry on nothing,
// the projections on geometry (and the environment file's XML), never on the
// canvas that draws or the control that owns them.
TEST(Layers, GlobeFoldersReachOnlyTheFoldersBelowThem) {
  const TLayout layout = ReadLayout();
  const std::map<QString, QStringList> forbidden = {
      {QStringLiteral("geometry"),
       {QStringLiteral("projections"), QStringLiteral("canvas"), QStringLiteral("objects"),
        QStringLiteral("readers"), QStringLiteral("control")}},
      {QStringLiteral("projections"),
       {QStringLiteral("canvas"), QStringLiteral("objects"), QStringLiteral("control")}},
  };
  const TLibrary &globe = layout.Libraries.at(QStringLiteral("veltrano_globe"));
  for (const QString &source : globe.Sources) {
    const QString folder = Relative(source).section(QLatin1Char('/'), 1, 1);
    const auto rule = forbidden.find(folder);
    if (rule == forbidden.end())
      continue;
    const std::map<QString, QString> from = Reached(source);
    for (const auto &[file, parent] : from) {
      const QString relative = Relative(file);
      if (relative.startsWith(QLatin1String("globe/")) &&
          rule->second.contains(relative.section(QLatin1Char('/'), 1, 1)))
        ADD_FAILURE() << "globe/" << folder.toStdString() << " reaches "
                      << Chain(from, file).toStdString();
    }
  }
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
