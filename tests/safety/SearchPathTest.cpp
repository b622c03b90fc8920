// No built program or library tells the loader to look for libraries in the
// folder the program is started from: an empty entry, "." or a relative folder
// in a run-time search path is read against the current folder, so a library
// lying in a downloads folder would run its code as the user. Each executable
// and shared object of the build tree and of an installed copy is read with
// readelf; a fixture built with an empty entry shows that the check sees one.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What is wrong with the search paths that `readelf -d` printed, one line per
// wrong entry ("RUNPATH: an empty entry"); empty when every entry is absolute or
// starts at the file's own folder ($ORIGIN).
QStringList SearchPathProblems(const QByteArray &dynamicSection) {
  QStringList problems;
  for (const QByteArray &line : dynamicSection.split('\n')) {
    const bool runPath = line.contains("(RUNPATH)");
    if (!runPath && !line.contains("(RPATH)"))
      continue;
    const qsizetype open = line.indexOf('['), close = line.lastIndexOf(']');
    if (open < 0 || close < open) {
      problems << QStringLiteral("an unreadable line: ") + QString::fromUtf8(line);
      continue;
    }
    const QString kind = runPath ? QStringLiteral("RUNPATH") : QStringLiteral("RPATH");
    for (const QByteArray &entry : line.mid(open + 1, close - open - 1).split(':')) {
      if (entry.isEmpty())
        problems << kind + QStringLiteral(": an empty entry");
      else if (!entry.startsWith('/') && !entry.startsWith("$ORIGIN") &&
               !entry.startsWith("${ORIGIN}"))
        problems << kind +
                        QStringLiteral(": the relative entry \"%1\"").arg(QString::fromUtf8(entry));
    }
  }
  return problems;
}

// An executable or a shared object: ELF of type EXEC or DYN (objects and archives
// are never loaded as they are).
bool IsLoadableElf(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  const QByteArray head = file.read(18);
  if (head.size() < 18 || !head.startsWith("\x7f"
                                           "ELF"))
    return false;
  const bool little = head[5] == 1;
  const int type =
      little ? (uchar(head[16]) | uchar(head[17]) << 8) : (uchar(head[17]) | uchar(head[16]) << 8);
  return type == 2 || type == 3;
}

// readelf's dynamic section of a file, or why it could not be read.
bool DynamicSection(const QString &readelf, const QString &path, QByteArray &out) {
  QProcess run;
  run.start(readelf, {QStringLiteral("-d"), QStringLiteral("-W"), path});
  if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit ||
      run.exitCode() != 0) {
    out = run.readAllStandardError();
    return false;
  }
  out = run.readAllStandardOutput();
  return true;
}

// Every loadable ELF file under folder, but none under the folders skipped.
QStringList LoadableElfFiles(const QString &folder, const QStringList &skipped = {}) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::NoSymLinks | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (std::any_of(skipped.begin(), skipped.end(),
                    [&](const QString &skip) { return path.startsWith(skip + '/'); }))
      continue;
    if (IsLoadableElf(path))
      files << path;
  }
  return files;
}

// What is wrong with every loadable file under folder, each line naming its file.
QStringList ProblemsUnder(const QString &readelf, const QString &folder, const QStringList &skipped,
                          int &read) {
  QStringList problems;
  read = 0;
  for (const QString &path : LoadableElfFiles(folder, skipped)) {
    QByteArray section;
    if (!DynamicSection(readelf, path, section)) {
      problems << path + QStringLiteral(": readelf failed: ") + QString::fromUtf8(section);
      continue;
    }
    ++read;
    for (const QString &problem : SearchPathProblems(section))
      problems << path + QStringLiteral(": ") + problem;
  }
  return problems;
}

QString Readelf() {
  return QStandardPaths::findExecutable(QStringLiteral("readelf"));
}

TEST(SearchPaths, WhatReadelfPrintsIsJudgedEntryByEntry) {
  const auto line = [](const char *kind, const char *paths) {
    return QByteArray(" 0x000000000000001d (") + kind + ")            Library " +
           (QByteArray(kind) == "RUNPATH" ? "runpath" : "rpath") + ": [" + paths + "]\n";
  };
  struct Row {
    QByteArray Section;
    QStringList Problems;
  } const rows[] = {
      {" 0x0000000000000001 (NEEDED)             Shared library: [libc.so.6]\n", {}},
      {line("RUNPATH", "$ORIGIN:$ORIGIN/../lib:/usr/lib/veltrano"), {}},
      {line("RPATH", "${ORIGIN}/lib"), {}},
      {line("RUNPATH", ":::"),
       {"RUNPATH: an empty entry", "RUNPATH: an empty entry", "RUNPATH: an empty entry",
        "RUNPATH: an empty entry"}},
      {line("RUNPATH", "/usr/lib:"), {"RUNPATH: an empty entry"}},
      {line("RPATH", "."), {"RPATH: the relative entry \".\""}},
      {line("RUNPATH", "lib:./plugins"),
       {"RUNPATH: the relative entry \"lib\"", "RUNPATH: the relative entry \"./plugins\""}},
      {line("RUNPATH", "ORIGIN/lib"), {"RUNPATH: the relative entry \"ORIGIN/lib\""}},
  };
  for (const Row &r : rows)
    EXPECT_EQ(SearchPathProblems(r.Section), r.Problems) << r.Section.toStdString();
}

// The fixture carries an empty entry, as the build once gave every file: the
// check reads the real file and finds it.
TEST(SearchPaths, AFileWithAnEmptyEntryIsFound) {
  const QString readelf = Readelf();
  if (readelf.isEmpty())
    GTEST_SKIP() << "readelf is not installed";
  int read = 0;
  const QStringList problems =
      ProblemsUnder(readelf, QStringLiteral(VELTRANO_ELF_FIXTURES), {}, read);
  EXPECT_EQ(read, 1);
  ASSERT_FALSE(problems.isEmpty());
  EXPECT_TRUE(problems.join('\n').contains("an empty entry")) << problems.join('\n').toStdString();
}

TEST(SearchPaths, NoBuiltFileSearchesTheStartFolder) {
  const QString readelf = Readelf();
  if (readelf.isEmpty())
    GTEST_SKIP() << "readelf is not installed";
  int read = 0;
  const QStringList problems = ProblemsUnder(readelf, QStringLiteral(VELTRANO_BUILD_DIR),
                                             {QStringLiteral(VELTRANO_ELF_FIXTURES)}, read);
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
  // The program, its two libraries and this test at the least.
  EXPECT_GE(read, 4);
}

// Installed as a user installs it, the program and its libraries search only
// absolute folders too.
TEST(SearchPaths, NoInstalledFileSearchesTheStartFolder) {
  const QString readelf = Readelf();
  if (readelf.isEmpty())
    GTEST_SKIP() << "readelf is not installed";
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  QProcess install;
  install.setProcessChannelMode(QProcess::MergedChannels);
  install.start(QStringLiteral(VELTRANO_CMAKE),
                {QStringLiteral("--install"), QStringLiteral(VELTRANO_BUILD_DIR),
                 QStringLiteral("--prefix"), prefix.path()});
  ASSERT_TRUE(install.waitForFinished(600000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
  int read = 0;
  const QStringList problems = ProblemsUnder(readelf, prefix.path(), {}, read);
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
  EXPECT_EQ(read, 3) << "the program and its two libraries";
}

} // namespace
