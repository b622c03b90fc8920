#include "app/Registry.h"
#include "platform/Autostart.h"
#include "platform/KeyStore.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

TEST(Registry, ReadOnAMissingKeyCreatesItAndReportsTheValueMissing) {
  TempProgramFolder folder(false);
  QString text = "unchanged";
  int status = -1;
  // Status 1 means the value is missing; the read leaves text as it was but still creates the key.
  RegReadMachineString("Software\\Veltrano", "Path", text, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(text, "unchanged");
  EXPECT_TRUE(TKeyStore(TRegRoot::LocalMachine).KeyExists("Software\\Veltrano"));

  // The trailing backslash still names the key the next read uses, so that read sees this value.
  RegWriteMachineString("Software\\Veltrano\\", "Path", "/opt/v/veltrano", status);
  EXPECT_EQ(status, 0);
  RegReadMachineString("Software\\Veltrano", "Path", text, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(text, "/opt/v/veltrano");
  // The two roots are apart.
  RegReadUserString("Software\\Veltrano", "Path", text, status);
  // Status 1 here shows the user root does not see the machine value.
  EXPECT_EQ(status, 1);
}

TEST(Registry, KeyThatCannotBeOpenedGivesStatusTwo) {
  TempProgramFolder folder(false);
  {
    // A plain file at this path makes opening the key fail, so both the machine read and the user
    // write report status 2.
    QFile blocker(folder.ConfigHome() + "/Veltrano"); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  QString text = "unchanged";
  int status = -1;
  RegReadMachineString("Software\\Veltrano", "Path", text, status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(text, "unchanged");
  RegWriteUserString("Software\\Veltrano", "Path", "x", status);
  EXPECT_EQ(status, 2);
}

TEST(Registry, DWordAsText) {
  TempProgramFolder folder(false);
  // 0xFFFFFFFE read as a signed 32-bit value is -2, the text expected below.
  ASSERT_TRUE(TKeyStore(TRegRoot::CurrentUser).WriteDWord("K", "n", 0xFFFFFFFEu));
  QString text = "x";
  RegReadUserDWordText("K", "missing", text);
  EXPECT_EQ(text, "x");
  RegReadUserDWordText("K", "n", text);
  EXPECT_EQ(text, "-2");
}

namespace {
// The Exec line's arguments as a desktop session reads them: the string escapes
// first, then the quoting rules.
QStringList ParseExec(const QString &value) {
  QString s;
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      const QChar c = value[++i];
      s += c == 's' ? QChar(' ') : c == 'n' ? QChar('\n') : c == 't' ? QChar('\t') : c;
    } else {
      s += value[i];
    }
  }
  QStringList args;
  QString cur;
  bool quoted = false, inQuote = false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (inQuote) {
      if (c == '\\' && i + 1 < s.size() && QString("\"`$\\").contains(s[i + 1]))
        cur += s[++i];
      else if (c == '"')
        inQuote = false;
      else
        cur += c;
    } else if (c == ' ') {
      // Runs of spaces outside quotes add no arguments, but a quoted empty string "" still adds
      // one.
      if (quoted || !cur.isEmpty())
        args << cur;
      cur.clear();
      quoted = false;
    } else if (c == '"') {
      inQuote = quoted = true;
    } else {
      cur += c;
    }
  }
  if (quoted || !cur.isEmpty())
    args << cur;
  return args;
}
} // namespace

TEST(Registry, RunOnceEntryRemovesItselfAndStartsTheProgram) {
  TempProgramFolder folder(false);
  // A stand-in program in a folder whose name needs quoting.
  const QString dir = folder.Path() + "odd $name \"q\"/";
  QDir().mkpath(dir);
  const QString program = dir + "veltrano";
  const QString marker = folder.Path() + "ran";
  {
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script writes the marker file, which proves the program really started.
    f.write("#!/bin/sh\necho ran > '" + marker.toUtf8() + "'\n");
  }
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  ASSERT_TRUE(WriteStartWithSession(RegistryKeys::RunOnce, program));
  EXPECT_EQ(TKeyStore(TRegRoot::LocalMachine).ReadString(RegistryKeys::RunOnce, "Veltrano 2001"),
            program);
  const QString entry = AutostartFile(TAutostartKind::RunOnce);
  QFile f(entry);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QString exec;
  for (const QString &line : QString::fromUtf8(f.readAll()).split('\n'))
    if (line.startsWith("Exec="))
      exec = line.mid(5);
  const QStringList args = ParseExec(exec);
  ASSERT_GE(args.size(), 1);
  // Running the parsed command must remove the RunOnce autostart file and start the program.
  EXPECT_EQ(QProcess::execute(args[0], args.mid(1)), 0);
  EXPECT_FALSE(QFile::exists(entry));
  EXPECT_TRUE(QFile::exists(marker));
}

TEST(Registry, RunValueMirrorsTheSessionEntry) {
  TempProgramFolder folder(false);
  ASSERT_TRUE(WriteStartWithSession(RegistryKeys::Run, "/opt/veltrano"));
  EXPECT_TRUE(QFile::exists(AutostartFile(TAutostartKind::Run)));
  // An empty path switches the start with the session off but keeps the value.
  ASSERT_TRUE(WriteStartWithSession(RegistryKeys::Run, ""));
  EXPECT_FALSE(QFile::exists(AutostartFile(TAutostartKind::Run)));
  EXPECT_EQ(TKeyStore(TRegRoot::LocalMachine).ReadString(RegistryKeys::Run, "Veltrano 2001"),
            QString(""));
  ASSERT_TRUE(WriteStartWithSession(RegistryKeys::RunOnce, "/opt/veltrano"));
  ASSERT_TRUE(DeleteStartWithSession(RegistryKeys::RunOnce));
  EXPECT_FALSE(QFile::exists(AutostartFile(TAutostartKind::RunOnce)));
  // Deleting removes the value entirely, unlike writing an empty path, which keeps it.
  EXPECT_FALSE(TKeyStore(TRegRoot::LocalMachine).ReadValue(RegistryKeys::RunOnce, "Veltrano 2001"));
}
