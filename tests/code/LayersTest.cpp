// The layers of the build, checked on the sources: Qt's include root is on every
// target's path, so a logic library could include a widget header and still
// build; these tests follow every include instead. The libraries, their sources
// and what each links come from the build (layers.txt, written by CMake).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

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
  static const QRegularExpression page(QStringLiteral(R"(\bexplicit\s+T\w+\s*\(\s*TForm1\s*[&*])"));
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

namespace {

// The text with its comments, and the contents of its string and character
// literals, blanked to spaces (line breaks kept, so line numbers still hold):
// what is left is code, and a word in a comment or a message is not a call.
QString CodeOnly(const QString &text) {
  QString code = text;
  const auto blank = [&code](qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to && i < code.size(); ++i)
      if (code[i] != QLatin1Char('\n'))
        code[i] = QLatin1Char(' ');
  };
  static const QRegularExpression rawOpening(QStringLiteral(R"(R"([^(\s]{0,16})\()"));
  for (qsizetype i = 0; i < text.size();) {
    const QChar c = text[i];
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
      const qsizetype end = text.indexOf(QLatin1Char('\n'), i);
      const qsizetype stop = end < 0 ? text.size() : end;
      blank(i, stop);
      i = stop;
    } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
      const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
      const qsizetype stop = end < 0 ? text.size() : end + 2;
      blank(i, stop);
      i = stop;
    } else if (c == QLatin1Char('R') && next == QLatin1Char('"') &&
               (i == 0 || !(text[i - 1].isLetterOrNumber() || text[i - 1] == QLatin1Char('_')))) {
      const QRegularExpressionMatch m = rawOpening.match(
          text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
      const QString closing = QLatin1Char(')') + m.captured(1) + QLatin1Char('"');
      const qsizetype end = m.hasMatch() ? text.indexOf(closing, m.capturedEnd()) : -1;
      const qsizetype stop = end < 0 ? text.size() : end + closing.size();
      blank(i + 2, stop - 1);
      i = stop;
    } else if (c == QLatin1Char('"') ||
               (c == QLatin1Char('\'') && !(i > 0 && text[i - 1].isLetterOrNumber()))) {
      // A quote after a digit or letter is a digit separator, not a literal.
      qsizetype j = i + 1;
      while (j < text.size() && text[j] != c && text[j] != QLatin1Char('\n'))
        j += text[j] == QLatin1Char('\\') ? 2 : 1;
      blank(i + 1, j);
      i = j + 1;
    } else {
      ++i;
    }
  }
  return code;
}

// A call in the window code that runs program code outside the guard: its line
// and the callable it hands to Qt.
struct TUnguarded {
  int Line;
  QString Callable;
};

// The top-level arguments of the call whose '(' ends at `from`.
QStringList ArgumentsOf(const QString &code, qsizetype from) {
  QStringList arguments{QString()};
  int depth = 0;
  for (qsizetype i = from; i < code.size(); ++i) {
    const QChar c = code[i];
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
  for (QString &argument : arguments)
    argument = argument.trimmed();
  return arguments;
}

// Every connect (in any spelling: QObject::connect, this->connect, connect with a
// space before its parenthesis), every QTimer::singleShot, every
// QTimer::callOnTimeout and every QMetaObject::invokeMethod of the text whose
// callable is neither guarded nor one of Qt's own slots (&QDialog::accept and the
// like). ConnectGuarded guards a connection; GuardSlot guards what singleShot,
// callOnTimeout and invokeMethod run.
std::vector<TUnguarded> UnguardedCalls(const QString &text) {
  static const QRegularExpression call(
      QStringLiteral(R"(\b(connect|singleShot|callOnTimeout|invokeMethod)\s*\()"));
  const QString code = CodeOnly(text);
  std::vector<TUnguarded> found;
  for (auto it = call.globalMatch(code); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QStringList arguments = ArgumentsOf(code, m.capturedEnd());
    QString callable;
    bool guarded = false;
    if (m.captured(1) == QLatin1String("connect")) {
      // connect(sender, signal, functor) or connect(sender, signal, context, slot[, type]).
      callable = arguments.size() >= 4 ? arguments[3] : arguments.value(2);
    } else if (m.captured(1) == QLatin1String("singleShot")) {
      callable = arguments.last();
      guarded = callable.startsWith(QLatin1String("GuardSlot("));
    } else if (m.captured(1) == QLatin1String("callOnTimeout")) {
      // callOnTimeout(functor[, type]) or callOnTimeout(context, slot[, type]): the
      // timer's own connect.
      const bool context = arguments.size() >= 2 && !arguments[1].startsWith(QLatin1String("Qt::"));
      callable = context ? arguments[1] : arguments.value(0);
      guarded = callable.startsWith(QLatin1String("GuardSlot("));
    } else {
      // invokeMethod(context, functor[, type]); a method named in a string is a
      // Qt slot's name.
      callable = arguments.value(1);
      guarded =
          callable.startsWith(QLatin1String("GuardSlot(")) || callable.startsWith(QLatin1Char('"'));
    }
    if (!guarded && !callable.startsWith(QLatin1String("&Q")))
      found.push_back(
          {static_cast<int>(code.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1, callable});
  }
  return found;
}

// The window code's files: its sources and the project files they reach that no
// logic library reaches (the page headers, the window's fragments), less the
// guard itself.
QStringList WindowCodeFiles(const TLayout &layout) {
  QSet<QString> logic;
  for (const auto &[name, library] : layout.Libraries)
    for (const QString &source : library.Sources)
      for (const auto &[file, parent] : Reached(source))
        logic << file;
  QSet<QString> window;
  for (const QString &source : layout.WindowSources)
    for (const auto &[file, parent] : Reached(source))
      if (!logic.contains(file) && !TopFolder(file).isEmpty())
        window << file;
  window.remove(QFileInfo(kSource + QStringLiteral("app/GuardedSlot.h")).canonicalFilePath());
  QStringList files = window.values();
  files.sort();
  return files;
}

// An include through a macro names its file only when the preprocessor runs,
// so the rules above could not follow it: every include names its file.
QStringList MacroIncludes(const QString &text) {
  static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\b\s*(.*)$)"),
                                          QRegularExpression::MultilineOption);
  QStringList found;
  for (auto it = include.globalMatch(CodeOnly(text)); it.hasNext();) {
    const QString target = it.next().captured(1).trimmed();
    if (!target.startsWith(QLatin1Char('<')) && !target.startsWith(QLatin1Char('"')))
      found << target;
  }
  return found;
}

// The index of the bracket that closes the one at `open`, or -1.
qsizetype ClosingOf(const QString &code, qsizetype open) {
  int depth = 0;
  for (qsizetype i = open; i < code.size(); ++i) {
    const QChar c = code[i];
    if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
      ++depth;
    else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) &&
             --depth == 0)
      return i;
  }
  return -1;
}

// The bodies of the event handlers defined in the code (the event filters, the
// overrides of Qt's handlers that its event delivery calls, and those of the
// number boxes that Qt calls as the user types), as the index of their opening
// and closing braces; a declaration or a call of the base's handler has no body.
std::vector<std::pair<qsizetype, qsizetype>> HandlerBodies(const QString &code) {
  static const QRegularExpression handler(QStringLiteral(
      R"(\b(eventFilter|event|stepBy|stepEnabled|validate|valueFromText|textFromValue|fixup|)"
      R"((mouse(Press|Release|DoubleClick|Move)|key(Press|Release)|)"
      R"(wheel|paint|resize|show|hide|close|timer|focus(In|Out)|contextMenu|change|move|enter|)"
      R"(leave|drag(Enter|Move|Leave)|drop|inputMethod|action|tablet)Event)\s*\()"));
  static const QRegularExpression qualifiers(
      QStringLiteral(R"((\s|\boverride\b|\bfinal\b|\bconst\b|\bnoexcept\b)*\{)"));
  std::vector<std::pair<qsizetype, qsizetype>> bodies;
  for (auto it = handler.globalMatch(code); it.hasNext();) {
    const qsizetype parameters = ClosingOf(code, it.next().capturedEnd() - 1);
    if (parameters < 0)
      continue;
    const QRegularExpressionMatch body =
        qualifiers.match(code, parameters + 1, QRegularExpression::NormalMatch,
                         QRegularExpression::AnchorAtOffsetMatchOption);
    if (!body.hasMatch())
      continue;
    const qsizetype open = body.capturedEnd() - 1;
    const qsizetype close = ClosingOf(code, open);
    if (close > open)
      bodies.emplace_back(open, close);
  }
  return bodies;
}

// Calls of program code in an event handler's body outside the guard: a filter
// or an override of Qt's handlers runs from Qt's event delivery, as a slot does,
// so its handlers, callbacks and window methods run inside GuardedFilterCall or
// GuardedHandlerCall (or a GuardSlot it hands to a timer). The program's
// functions are named with a capital; Qt's are not, and its types and macros
// begin with Q and a capital.
std::vector<TUnguarded> UnguardedHandlerCalls(const QString &text) {
  static const QRegularExpression guard(
      QStringLiteral(R"(\b(GuardedFilterCall|GuardedHandlerCall|GuardSlot)\s*\()"));
  static const QRegularExpression call(QStringLiteral(R"(\b([A-Z]\w*)\s*\()"));
  static const QRegularExpression qtName(QStringLiteral(R"(^(Q[A-Z_]|[A-Z0-9_]+$))"));
  QString code = CodeOnly(text);
  std::vector<TUnguarded> found;
  for (const auto &[open, close] : HandlerBodies(code)) {
    // What the guard runs is blanked, so that only the body's own calls are left.
    for (auto it = guard.globalMatch(code.left(close)); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      if (m.capturedStart() < open)
        continue;
      const qsizetype end = ClosingOf(code, m.capturedEnd() - 1);
      for (qsizetype i = m.capturedEnd(); i < end; ++i)
        if (code[i] != QLatin1Char('\n'))
          code[i] = QLatin1Char(' ');
    }
    const QString body = code.left(close);
    for (auto it = call.globalMatch(body, open); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const QString name = m.captured(1);
      if (qtName.match(name).hasMatch() || guard.match(m.captured(0)).hasMatch())
        continue;
      found.push_back(
          {static_cast<int>(body.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1, name});
    }
  }
  return found;
}

} // namespace

// The scanner finds each way of running program code from Qt unguarded, and lets
// the guarded forms and Qt's own slots pass; comments and messages are not code.
TEST(Layers, TheSlotScannerFindsEveryUnguardedFormAndOnlyThose) {
  struct TCase {
    const char *Text;
    std::vector<int> Lines; // of the unguarded calls
  };
  // clang-format off
  const TCase cases[] = {
      {"connect(a, &A::Changed, this, &TForm1::Refresh);", {1}},
      {"QObject::connect(a, &A::Changed, this, [this] { Refresh(); });", {1}},
      {"this->connect(a, &A::Changed, this, &TForm1::Refresh);", {1}},
      {"connect (a, &A::Changed, [this] { Refresh(); });", {1}},
      {"QObject :: connect\n  (a, &A::Changed, this, &TForm1::Refresh);", {1}},
      {"x;\nbox->connect(a, SIGNAL(changed()), this, SLOT(refresh()));", {2}},
      {"QTimer::singleShot(0, this, [this] { Refresh(); });", {1}},
      {"QTimer::singleShot(0, [] { Refresh(); });", {1}},
      {"QTimer::singleShot (10, this, &TForm1::Refresh);", {1}},
      {"QTimer::singleShot(0, Qt::PreciseTimer, this, [] {});", {1}},
      {"QMetaObject::invokeMethod(this, [this] { Refresh(); }, Qt::QueuedConnection);", {1}},
      {"QObject::connect(a, &QAction::triggered, b, &QDialog::accept);", {}},
      {"connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject, Qt::QueuedConnection);", {}},
      {"ConnectGuarded(a, &A::Changed, this, &TForm1::Refresh);", {}},
      {"QTimer::singleShot(0, this, GuardSlot([this] { Refresh(); }));", {}},
      {"QTimer::singleShot(0, &loop, &QEventLoop::quit);", {}},
      {"QMetaObject::invokeMethod(this, GuardSlot([this] { Refresh(); }));", {}},
      {"QMetaObject::invokeMethod(box, \"update\");", {}},
      {"disconnect(a, nullptr, this, nullptr); ReconnectTo(host);", {}},
      {"// connect(a, &A::Changed, this, &TForm1::Refresh);", {}},
      {"/* QTimer::singleShot(0, this, [] {}); */ x = 1;", {}},
      {"Log(\"could not connect (no route)\"); Say('(');", {}},
      {"Log(R\"(connect(a, b, c, d))\"); n = 1'000;\nconnect(a, &A::B, this, &TForm1::C);", {2}},
      {"Timer->callOnTimeout(&Form, [this] { Tick(); });", {1}},
      {"x;\nTimer.callOnTimeout([this] { Tick(); });", {2}},
      {"Timer->callOnTimeout (this, &TForm1::Tick, Qt::QueuedConnection);", {1}},
      {"Timer->callOnTimeout([this] { Tick(); }, Qt::QueuedConnection);", {1}},
      {"Timer->callOnTimeout(&Form, GuardSlot([this] { Tick(); }));", {}},
      {"Timer->callOnTimeout(GuardSlot([this] { Tick(); }), Qt::QueuedConnection);", {}},
      {"Timer->callOnTimeout(&loop, &QEventLoop::quit);", {}},
  };
  // clang-format on
  for (const TCase &c : cases) {
    std::vector<int> lines;
    for (const TUnguarded &call : UnguardedCalls(QString::fromUtf8(c.Text)))
      lines.push_back(call.Line);
    EXPECT_EQ(lines, c.Lines) << c.Text;
  }
}

// Every slot and timer of the window code runs through ConnectGuarded or
// GuardSlot, so that an exception in a handler stops in the slot; only Qt's own
// slots (&QDialog::accept and the like) are connected directly.
TEST(Layers, WindowCodeConnectsItsSlotsGuarded) {
  const TLayout layout = ReadLayout();
  const QStringList files = WindowCodeFiles(layout);
  ASSERT_TRUE(files.contains(
      QFileInfo(kSource + QStringLiteral("calendar/CalendarPage.h")).canonicalFilePath()))
      << "the page headers are not among the window code's files";
  for (const QString &path : files)
    for (const TUnguarded &call : UnguardedCalls(ReadText(path)))
      ADD_FAILURE() << Relative(path).toStdString() << ":" << call.Line
                    << ": program code run from Qt without the guard: "
                    << call.Callable.toStdString();
}

// The handler scanner finds program code that an event filter or an override of
// Qt's handlers runs outside the guard, and lets pass what the guard runs, Qt's
// own calls, and the base class's handler called or declared.
TEST(Layers, TheHandlerScannerFindsProgramCodeOutsideTheGuard) {
  struct TCase {
    const char *Text;
    std::vector<int> Lines; // of the unguarded calls
  };
  // clang-format off
  const TCase cases[] = {
      {"bool TForm6::eventFilter(QObject *w, QEvent *e) {\n  if (e->type() == QEvent::Close)\n    Form->FormClose();\n  return QWidget::eventFilter(w, e);\n}", {3}},
      {"bool eventFilter(QObject *, QEvent *e) override { if (OnPress) OnPress(e); return false; }", {1}},
      {"bool eventFilter(QObject *, QEvent *) override {\n  emit MouseDown(Qt::LeftButton);\n  return true;\n}", {2}},
      {"bool eventFilter(QObject *w, QEvent *e) override { return Page.Image7MouseDown(w, e); }", {1}},
      {"bool eventFilter(QObject *w, QEvent *e) override {\n  return RefuseNumberKey(Edit, static_cast<QKeyEvent *>(e));\n}", {2}},
      {"bool eventFilter(QObject *w, QEvent *e) override {\n  GuardedFilterCall([&] { Mark(); return false; });\n  return StepPageByKey(Form, 1);\n}", {3}},
      {"bool eventFilter(QObject *w, QEvent *e) override {\n  return GuardedFilterCall([&] {\n    Form->FormClose();\n    return QObject::eventFilter(w, e);\n  });\n}", {}},
      {"bool eventFilter(QObject *, QEvent *e) override {\n  QTimer::singleShot(0, this, GuardSlot([this] { Fire(); }));\n  return false;\n}", {}},
      {"bool eventFilter(QObject *w, QEvent *e) override {\n  w->setProperty(\"x\", QVariant(QStringLiteral(\"Refresh()\")));\n  Q_UNUSED(e);\n  return QDialog::eventFilter(w, e);\n}", {}},
      {"bool eventFilter(QObject *, QEvent *) override { // Refresh() comes later\n  return false; }", {}},
      {"bool eventFilter(QObject *watched, QEvent *event) override;\nvoid Other() { Refresh(); }", {}},
      {"bool F::event(QEvent *e) { Refresh(); return QObject::eventFilter(this, e); }", {1}},
      {"bool TFc_Form1::event(QEvent *e) {\n  if (e->type() == QEvent::WindowActivate)\n    FormActivate(this);\n  return QWidget::event(e);\n}", {3}},
      {"void stepBy(int steps) override {\n  if (OnStep)\n    OnStep(steps);\n  else\n    QSpinBox::stepBy(steps);\n}", {3}},
      {"void mousePressEvent(QMouseEvent *event) override {\n  QWidget::mousePressEvent(event);\n  emit Clicked();\n}", {3}},
      {"void paintEvent(QPaintEvent *) override {\n  QPainter painter(this);\n  DrawFace(painter, rect());\n}", {3}},
      {"void keyPressEvent(QKeyEvent *e) override {\n  GuardedHandlerCall([&] {\n    if (OnKey)\n      OnKey(e);\n  });\n}", {}},
      {"void paintEvent(QPaintEvent *) override {\n  GuardedHandlerCall([this] {\n    QPainter painter(this);\n    DrawFace(painter, rect());\n  });\n}", {}},
      {"void resizeEvent(QResizeEvent *e) override { QLabel::resizeEvent(e); update(); }", {}},
      {"void showEvent(QShowEvent *e) override;\nvoid Shown() { Refresh(); }\nQWidget::showEvent(e);", {}},
      {"QValidator::State TBox::validate(QString &input, int &pos) const {\n  return Parse(input) ? QValidator::Acceptable : QSpinBox::validate(input, pos);\n}", {2}},
      {"int valueFromText(const QString &text) const override { return MonthFromText(text).value_or(1); }", {1}},
      {"QString textFromValue(int value) const final {\n  return MonthName(value);\n}\nvoid fixup(QString &input) const override { input = Trimmed(input); }", {2, 4}},
      {"int valueFromText(const QString &text) const override {\n  int value = 0;\n  GuardedHandlerCall([&] { value = Parse(text); });\n  return value;\n}", {}},
      {"if (typed == textFromValue(value()))\n  return QSpinBox::valueFromText(text);", {}},
      {"StepEnabled stepEnabled() const override {\n  return Read(Edit->text()) > 0 ? StepUpEnabled : StepNone;\n}", {2}},
      {"bool eventFilter(QObject *, QEvent *e) override {\n  try {\n    return OnPress(e);\n  } catch (...) {\n    HandleSlotException(std::current_exception());\n    return true;\n  }\n}", {3, 5}},
  };
  // clang-format on
  for (const TCase &c : cases) {
    std::vector<int> lines;
    for (const TUnguarded &call : UnguardedHandlerCalls(QString::fromUtf8(c.Text)))
      lines.push_back(call.Line);
    EXPECT_EQ(lines, c.Lines) << c.Text;
  }
}

// Every event filter and override of Qt's handlers in the program runs its
// handlers, callbacks and window methods inside the guard, as the slots do.
TEST(Layers, EveryEventHandlerRunsItsProgramCodeGuarded) {
  ASSERT_FALSE(
      HandlerBodies(CodeOnly(ReadText(kSource + QStringLiteral("calendar/DayViewControls.cpp"))))
          .empty())
      << "the scanner does not see the day cells' press filter";
  ASSERT_GE(
      HandlerBodies(CodeOnly(ReadText(kSource + QStringLiteral("organiser/EventsPageBuild.cpp"))))
          .size(),
      3u)
      << "the scanner does not see the overrides of the events page's spin box";
  for (QDirIterator it(kSource,
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.inc")},
                       QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString path = it.next();
    for (const TUnguarded &call : UnguardedHandlerCalls(ReadText(path)))
      ADD_FAILURE() << Relative(path).toStdString() << ":" << call.Line
                    << ": an event handler runs program code without the guard: "
                    << call.Callable.toStdString();
  }
}

TEST(Layers, AnIncludeThroughAMacroIsFound) {
  // clang-format off
  const std::pair<const char *, QStringList> cases[] = {
      {"#include VELTRANO_PAGE_HEADER\n", {"VELTRANO_PAGE_HEADER"}},
      {"  #  include  HEADER(calendar)\n#include \"app/PagesF.h\"\n", {"HEADER(calendar)"}},
      {"#include <QWidget>\n#include \"calendar/DateTime.h\"\n", {}},
      {"// #include SOME_MACRO\n#define X \"#include Y\"\n", {}},
  };
  // clang-format on
  for (const auto &[text, macros] : cases)
    EXPECT_EQ(MacroIncludes(QString::fromUtf8(text)), macros) << text;
}

TEST(Layers, EverySourceNamesTheFilesItIncludes) {
  int files = 0;
  for (QDirIterator it(kSource,
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.c"),
                        QStringLiteral("*.inc")},
                       QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString path = it.next();
    ++files;
    for (const QString &macro : MacroIncludes(ReadText(path)))
      ADD_FAILURE() << Relative(path).toStdString() << " includes through the macro "
                    << macro.toStdString() << ", which the layering rules cannot follow";
  }
  EXPECT_GT(files, 0) << "no source found under " << kSource.toStdString();
}

namespace {

// A declaration in a class that breaks a page's encapsulation: its line and text.
struct TExposed {
  int Line;
  QString Declaration;
};

int LineAt(const QString &code, qsizetype index) {
  return static_cast<int>(code.left(index).count(QLatin1Char('\n'))) + 1;
}

// The text without what stands between template angle brackets, so that the
// brackets of std::function<void(int)> read as no call.
QString WithoutTemplateArguments(const QString &text) {
  QString out;
  int depth = 0;
  for (const QChar c : text) {
    if (c == QLatin1Char('<'))
      ++depth;
    else if (c == QLatin1Char('>') && depth > 0)
      --depth;
    else if (depth == 0)
      out += c;
  }
  return out;
}

// The text without what decltype(...) and alignas(...) hold, so that a member
// whose type is worked out, or that is aligned, reads as no function.
QString WithoutSpecifierCalls(QString text) {
  static const QRegularExpression call(QStringLiteral(R"(\b(?:decltype|alignas)\s*\()"));
  for (QRegularExpressionMatch m = call.match(text); m.hasMatch(); m = call.match(text)) {
    const qsizetype close = ClosingOf(text, m.capturedEnd() - 1);
    text.remove(m.capturedStart(), (close < 0 ? text.size() : close + 1) - m.capturedStart());
  }
  return text;
}

// What a class, struct, union or enum defined in the declaration declares after
// its body ("Row" of "struct TRow { ... } Row"), or nothing.
QString DeclaredAfterBody(const QString &declaration) {
  static const QRegularExpression type(QStringLiteral(R"(^(class|struct|union|enum)\b[^{;]*\{)"));
  const QRegularExpressionMatch m = type.match(declaration);
  if (!m.hasMatch())
    return QString();
  const qsizetype close = ClosingOf(declaration, m.capturedEnd() - 1);
  return close < 0 ? QString() : declaration.mid(close + 1).trimmed();
}

// The public data members of the class `name` defined in the text (a class's
// members are private until an access specifier says otherwise, a struct's
// public): declarations of the class's own body that are neither functions,
// constants (static and constexpr or const), nested types, aliases nor friends.
// A static pointer is data shared by every object, and a pointer to a function
// is data too: a handler anyone can replace.
std::vector<TExposed> PublicDataMembers(const QString &text, const QString &name) {
  const QString code = CodeOnly(text);
  const QRegularExpression head(
      QStringLiteral(R"(\b(class|struct)\s+%1\b(\s+final)?\s*(:[^{;]*)?\{)")
          .arg(QRegularExpression::escape(name)));
  static const QRegularExpression access(QStringLiteral(
      R"(^\s*(?:Q_OBJECT|Q_GADGET)?\s*(public|protected|private|signals|Q_SIGNALS)\b(?:\s+(?:slots|Q_SLOTS))?\s*:(?!:))"));
  static const QRegularExpression notData(QStringLiteral(
      R"(^(using|typedef|friend|enum|template|Q_OBJECT|Q_GADGET|Q_DISABLE_COPY|static_assert)\b|)"
      R"(^(class|struct|union)\s+\w+\s*(final\s*)?([{:]|$))"));
  static const QRegularExpression staticMember(QStringLiteral(R"(^(inline\s+)?static\b)"));
  static const QRegularExpression constant(QStringLiteral(R"(\b(constexpr|const)\b)"));
  // (*Name) or (TClass::*Name) before the parameters.
  static const QRegularExpression pointerToFunction(
      QStringLiteral(R"(\(\s*(\w+\s*::\s*)*\*\s*(const\s+)?\w+\s*\)\s*\()"));
  std::vector<TExposed> found;
  const QRegularExpressionMatch m = head.match(code);
  if (!m.hasMatch())
    return found;
  const qsizetype open = m.capturedEnd() - 1;
  const qsizetype close = ClosingOf(code, open);
  if (close < 0)
    return found;
  bool isPublic = m.captured(1) == QLatin1String("struct");
  qsizetype start = open + 1;
  // The declaration from `start` to `end`: first its access specifiers, then
  // what it declares.
  auto take = [&](qsizetype end, bool functionBody) {
    QString statement = code.mid(start, end - start);
    qsizetype offset = start;
    for (QRegularExpressionMatch a = access.match(statement); a.hasMatch();
         a = access.match(statement)) {
      isPublic =
          a.captured(1) != QLatin1String("private") && a.captured(1) != QLatin1String("protected");
      statement = statement.mid(a.capturedEnd());
      offset += a.capturedEnd();
    }
    const QString trimmed = statement.trimmed();
    start = end + 1;
    if (!isPublic || functionBody || trimmed.isEmpty())
      return;
    // A nested type is no member, unless its definition declares one too.
    const QString afterBody = DeclaredAfterBody(trimmed);
    if (notData.match(trimmed).hasMatch() && afterBody.isEmpty())
      return;
    const QString declarator =
        WithoutSpecifierCalls(WithoutTemplateArguments(afterBody.isEmpty() ? trimmed : afterBody))
            .section(QLatin1Char('='), 0, 0);
    if (staticMember.match(declarator).hasMatch() && constant.match(declarator).hasMatch())
      return;
    const bool functionPointer = pointerToFunction.match(declarator).hasMatch();
    if (!functionPointer &&
        (declarator.contains(QLatin1Char('(')) || declarator.contains(QLatin1String("operator"))))
      return;
    found.push_back({LineAt(code, offset + statement.indexOf(trimmed.at(0))), trimmed});
  };
  for (qsizetype i = open + 1; i < close; ++i) {
    const QChar c = code[i];
    if (c == QLatin1Char(';')) {
      take(i, false);
    } else if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
      const qsizetype end = ClosingOf(code, i);
      i = end < 0 ? close : end;
    } else if (c == QLatin1Char('{')) {
      const qsizetype end = ClosingOf(code, i);
      const QString before =
          WithoutSpecifierCalls(WithoutTemplateArguments(code.mid(start, i - start)))
              .section(QLatin1Char('='), 0, 0);
      i = end < 0 ? close : end;
      // A function's body ends its declaration; a nested type or a braced
      // initialiser goes on to its semicolon.
      if (before.contains(QLatin1Char(')')))
        take(i, true);
    }
  }
  return found;
}

// The friend declarations of the text that name one of `names`.
std::vector<TExposed> FriendsNamed(const QString &text, const QStringList &names) {
  static const QRegularExpression declaration(QStringLiteral(R"(\bfriend\b[^;{]*)"));
  const QString code = CodeOnly(text);
  std::vector<TExposed> found;
  for (auto it = declaration.globalMatch(code); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    for (const QString &name : names)
      if (QRegularExpression(QStringLiteral(R"(\b%1\b)").arg(QRegularExpression::escape(name)))
              .match(m.captured(0))
              .hasMatch()) {
        found.push_back({LineAt(code, m.capturedStart()), m.captured(0).simplified()});
        break;
      }
  }
  return found;
}

// The window's part classes among the headers (path -> text), each with its
// header: every class that takes the window by reference (a page, the tool
// menus, a group of controls a page makes, a window of its own), and what such a
// class holds by std::unique_ptr (a panel a page keeps), however deep.
std::map<QString, QString> WindowParts(const std::map<QString, QString> &headers) {
  static const QRegularExpression classHead(
      QStringLiteral(R"(\b(?:class|struct)\s+(T\w+)\b(?:\s+final)?\s*(?::[^;{]*)?\{)"));
  static const QRegularExpression held(QStringLiteral(R"(std::unique_ptr<(T\w+)>)"));
  struct TDefined {
    QString Path;
    qsizetype Open = -1;
  };
  std::map<QString, TDefined> defined;
  std::map<QString, QString> codes;
  for (const auto &[path, text] : headers) {
    const QString &code = codes[path] = CodeOnly(text);
    for (auto it = classHead.globalMatch(code); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      if (m.captured(1) != QLatin1String("TForm1") && !defined.count(m.captured(1)))
        defined[m.captured(1)] = {path, m.capturedEnd() - 1};
    }
  }
  std::map<QString, QString> parts;
  QStringList queue;
  for (const auto &[name, where] : defined) {
    // A constructor whose parameters (which may hold parentheses of their own)
    // take a TForm1 by reference or by pointer.
    const QRegularExpression takesWindow(
        QStringLiteral(R"(\b%1\s*\((?:[^()]|\([^()]*\))*\bTForm1\s*[&*])")
            .arg(QRegularExpression::escape(name)));
    if (takesWindow.match(codes[where.Path]).hasMatch()) {
      parts[name] = where.Path;
      queue << name;
    }
  }
  while (!queue.isEmpty()) {
    const TDefined &where = defined[queue.takeFirst()];
    const QString &code = codes[where.Path];
    const qsizetype close = ClosingOf(code, where.Open);
    const QString body = code.mid(where.Open, close < 0 ? -1 : close - where.Open);
    for (auto it = held.globalMatch(body); it.hasNext();) {
      const QString name = it.next().captured(1);
      if (defined.count(name) && !parts.count(name)) {
        parts[name] = defined[name].Path;
        queue << name;
      }
    }
  }
  return parts;
}

// The sources' headers, path -> text.
std::map<QString, QString> SourceHeaders() {
  std::map<QString, QString> headers;
  for (QDirIterator it(kSource, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString path = it.next();
    headers[path] = ReadText(path);
  }
  return headers;
}

} // namespace

// The encapsulation scanners find a page's public control and a friendship
// between a page and the window, and let pass what a page may show: functions,
// constants, nested types, the private members, and comments.
TEST(Layers, ThePageScannersFindPublicControlsAndFriends) {
  struct TCase {
    const char *Text;
    std::vector<int> Lines; // of the public data members of TPage
  };
  // clang-format off
  const TCase members[] = {
      {"class TPage {\npublic:\n  explicit TPage(TForm1 &form);\n  QLabel *Label1 = nullptr;\nprivate:\n  QLabel *Label2 = nullptr;\n};", {4}},
      {"struct TPage {\n  class QLabel *Label1;\n};", {2}},
      {"class TPage final : public QObject {\n  Q_OBJECT\npublic:\n  QToolButton *Button = nullptr, *Other = nullptr;\n};", {4}},
      {"class TPage {\n  QLabel *Hidden = nullptr;\npublic:\n  bool Shown() const { return Hidden->isVisible(); }\n  std::array<QLabel *, 8> Labels{};\n  std::function<void(int n)> OnPick;\n};", {5, 6}},
      {"class TPage {\nprotected:\n  QLabel *A;\npublic: QLabel *B;\n};", {4}},
      {"class TPage {\npublic:\n  static constexpr int Count = 3;\n  enum TKind { A, B };\n  struct TRow { QLabel *Name; };\n  using TList = QList<QLabel *>;\n  TPage(const TPage &) = delete;\n  TPage &operator=(const TPage &) = delete;\n  QToolButton *MakeButton();\n  int Value() const;\n  void Set(int v) { Value_ = v; }\n  friend bool operator==(const TPage &, const TPage &) = default;\nprivate:\n  int Value_ = 0;\n  QLabel *Label = nullptr;\n};", {}},
      {"class TPage {\npublic:\n  // QLabel *Label1;\n  void F(); /* QLabel *Label2; */\n};", {}},
      {"class TOther {\npublic:\n  QLabel *L;\n};\nclass TPage {\n  QLabel *M;\n};", {}},
      {"class TPage;\nclass TPage {\n  QLabel *M;\npublic:\n  void A(std::function<void(int)> f);\n  QLabel *Public;\n};", {6}},
      {"class TPage {\npublic:\n  static QLabel *Shared;\n  inline static QLabel *Other = nullptr;\n  static const QString Name;\n  static QLabel *Make(const QString &name);\n  static_assert(sizeof(int) == 4);\n};", {3, 4}},
      {"class TPage {\npublic:\n  void (*OnPick)(int day);\n  void (TPage::*Handler)() = nullptr;\n  static void (*Hook)();\n  void (*Pick(int day))(int);\n};", {3, 4, 5}},
      // A member declared with its type, one whose type is worked out, and one
      // with its alignment, beside a nested type without a member.
      {"class TPage {\npublic:\n  struct TRow { QLabel *Name; } Row;\n  struct TCell {\n    QLabel *L;\n  } Cells[4], *Current = nullptr;\n  enum TKind { A, B } Kind = A;\n  struct TFree { int N; };\n};", {3, 4, 7}},
      {"class TPage {\npublic:\n  decltype(MakeLabel()) Label;\n  decltype(auto) Made();\n  alignas(16) QLabel *Aligned = nullptr;\n  decltype(Make()) Braced{};\n};", {3, 5, 6}},
  };
  // clang-format on
  for (const TCase &c : members) {
    std::vector<int> lines;
    for (const TExposed &member : PublicDataMembers(QString::fromUtf8(c.Text), "TPage"))
      lines.push_back(member.Line);
    EXPECT_EQ(lines, c.Lines) << c.Text;
  }
  // clang-format off
  const TCase friends[] = {
      {"class TForm1 {\n  friend class TCalendarPage;\n};", {2}},
      {"x;\nfriend TSundialPage;", {2}},
      {"friend void TOptionsPage::Apply(TForm1 &);", {1}},
      {"friend bool operator==(const TRect &, const TRect &) = default;\nfriend class TSettingsCache;", {}},
      {"// friend class TCalendarPage;\nLog(\"friend TSundialPage\");", {}},
  };
  // clang-format on
  for (const TCase &c : friends) {
    std::vector<int> lines;
    for (const TExposed &declaration :
         FriendsNamed(QString::fromUtf8(c.Text), {"TCalendarPage", "TSundialPage", "TOptionsPage"}))
      lines.push_back(declaration.Line);
    EXPECT_EQ(lines, c.Lines) << c.Text;
  }
  // A group of controls a page makes takes the window too; a panel a page keeps
  // may take only its actions.
  const std::map<QString, QString> headers{
      {"group.h", "class TGroup {\npublic:\n  TGroup(TForm1 &form, std::function<void(int)> "
                  "pick,\n         std::array<int, 3> &slots);\n};"},
      {"panel.h", "class TPanel {\npublic:\n  explicit TPanel(TActions actions);\n};"},
      {"window5.h", "class TWindow5 : public QDialog {\npublic:\n  explicit TWindow5(TForm1 "
                    "*mainWindow);\n};"},
      {"page.h", "class TPage final : public QObject {\npublic:\n  explicit TPage(const TForm1 "
                 "&form);\nprivate:\n  std::unique_ptr<TPanel> Panel;\n};"},
      {"model.h",
       "class TModel {\npublic:\n  TModel();\n};\nvoid Fill(TForm1 &form);\nclass TStore {};"},
      {"window.h", "class TForm1 {\npublic:\n  TForm1(TForm1 &) = delete;\n  "
                   "std::unique_ptr<TStore> Store;\n  std::unique_ptr<TPage> Page;\n};"},
  };
  std::map<QString, QString> expected{
      {"TGroup", "group.h"}, {"TPage", "page.h"}, {"TPanel", "panel.h"}, {"TWindow5", "window5.h"}};
  EXPECT_EQ(WindowParts(headers), expected);
}

// Each page, and each other part of the window that is a class of its own, keeps
// its controls and state private (other code asks its named questions), and no
// page and the window are friends: a page reaches the window through the
// window's public members only.
TEST(Layers, PagesKeepTheirControlsAndAreNoFriendsOfTheWindow) {
  const QString windowHeader = kSource + QStringLiteral("app/PagesF.h");
  const std::map<QString, QString> parts = WindowParts(SourceHeaders());
  for (const char *expected : {"TCalendarPage", "TSundialPage", "TOptionsPage", "TToolMenus",
                               "TAlarmClockGroup", "TMoonPhasePanel"})
    ASSERT_TRUE(parts.count(QString::fromLatin1(expected)))
        << expected << " is not found as a part of the window: the rule checks too little";
  QStringList names;
  for (const auto &[name, header] : parts)
    names << name;
  // The window's class body is its header with the fragments it includes.
  static const QRegularExpression fragment(
      QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+\.inc)")re"),
      QRegularExpression::MultilineOption);
  QStringList windowFiles{windowHeader};
  for (auto it = fragment.globalMatch(ReadText(windowHeader)); it.hasNext();)
    windowFiles << kSource + it.next().captured(1);
  for (const QString &file : windowFiles) {
    ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    for (const TExposed &declaration : FriendsNamed(ReadText(file), names))
      ADD_FAILURE() << Relative(file).toStdString() << ":" << declaration.Line
                    << ": the window befriends a page: " << declaration.Declaration.toStdString();
  }
  for (const auto &[name, header] : parts) {
    const QString text = ReadText(header);
    for (const TExposed &member : PublicDataMembers(text, name))
      ADD_FAILURE() << Relative(header).toStdString() << ":" << member.Line << ": "
                    << name.toStdString()
                    << " shows a control or its state: " << member.Declaration.toStdString();
    for (const TExposed &declaration : FriendsNamed(text, {QStringLiteral("TForm1")}))
      ADD_FAILURE() << Relative(header).toStdString() << ":" << declaration.Line
                    << ": a page befriends the window: " << declaration.Declaration.toStdString();
  }
}
