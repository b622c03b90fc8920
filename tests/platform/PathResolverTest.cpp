/*
 * Checks that a Windows-style path in any letter case resolves against the disk: each part that
 * exists takes its name there, parts that do not keep the spelling given, doubled separators
 * collapse and a trailing one stays.
 */
#include "platform/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PathResolver, MatchesEachComponentIgnoringCase) {
  QTemporaryDir dir;
  const QString root = dir.path() + "/";
  QDir(root).mkpath("Data/DIARIES");
  QDir(root).mkpath("DIAGNOSTICS");
  QFile(root + "Data/SCHEMES.INI").open(QIODevice::WriteOnly);
  struct Row {
    const char *in;
    const char *out;
  } rows[] = {
      {"Data\\SCHEMES.INI", "Data/SCHEMES.INI"},
      {"DATA\\schemes.ini", "Data/SCHEMES.INI"},
      {"Diagnostics\\QZERRLOG.TXT", "DIAGNOSTICS/QZERRLOG.TXT"},
      {"data\\Diaries\\DIARY_2010.TXT", "Data/DIARIES/DIARY_2010.TXT"},
      {"New Folder\\Sub\\File.txt", "New Folder/Sub/File.txt"},
      {"data\\\\Scheme601.TXT", "Data/Scheme601.TXT"},
      {"Backups\\INI\\", "Backups/INI/"},
  };
  for (const Row &r : rows)
    EXPECT_EQ(ResolvePath(root + r.in), root + r.out) << r.in;
}

// FolderPart keeps everything up to the last slash of either kind, so a bare name or empty input
// gives an empty string.
TEST(PathResolver, FolderPart) {
  EXPECT_EQ(FolderPart("/opt/veltrano/veltrano"), "/opt/veltrano/");
  EXPECT_EQ(FolderPart("C:\\Program Files\\QZ\\QZ.EXE"), "C:\\Program Files\\QZ\\");
  EXPECT_EQ(FolderPart("veltrano"), "");
  EXPECT_EQ(FolderPart(""), "");
}
