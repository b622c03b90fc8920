// The built program started as a German desktop starts it (LANG=de_DE.UTF-8, no
// other locale variable), whatever locale the test runs in: the numbers its
// pop-up calculator hands back are German and mean what was typed.
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <clocale>

TEST(ProgramStart, UnderGermanTheCalculatorsNumbersAreGerman) {
  // The locale must be there, or the program would run in the C locale.
  const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
  ASSERT_NE(german, static_cast<locale_t>(nullptr))
      << "de_DE.UTF-8 is not generated on this machine (scripts/install-deps makes it)";
  freelocale(german);

  TempProgramFolder folder;
  ASSERT_TRUE(folder.IsValid());
  ASSERT_TRUE(folder.InstallForWindow());
  const QString runtime = folder.ConfigHome() + "/../runtime";
  ASSERT_TRUE(QDir().mkpath(runtime));
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString &name : env.keys())
    if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANGUAGE"))
      env.remove(name);
  env.insert("LANG", "de_DE.UTF-8");
  env.insert("XDG_RUNTIME_DIR", QDir(runtime).canonicalPath());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("VELTRANO_TEST_DIALOGS", "stderr");
  // Each sequence typed into the unit conversion window's calculator edit.
  env.insert("VELTRANO_TEST_CALCULATOR", "7+1=;6,5*2=;6.5*2=;1/3=;0,1+0,2=;2,5*2,5=");
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(qEnvironmentVariable("VELTRANO_BIN_DIR") + "/veltrano", {});
  ASSERT_TRUE(program.waitForFinished(60000));
  const QString err = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << err.toStdString();
  EXPECT_EQ(program.exitCode(), 0) << err.toStdString();
  EXPECT_EQ(program.readAllStandardOutput().toStdString(),
            "8\n13\n13\n0,333333333333333\n0,3\n6,25\n")
      << err.toStdString();
}
