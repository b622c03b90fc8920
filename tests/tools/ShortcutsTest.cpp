/*
 * Checks the shortcut, trash and snapshot helpers against real files in temporary folders. The
 * Shortcuts fixture gives each test its own home, with a desktop folder named in user-dirs.dirs,
 * an executable script and an empty document. The helpers then resolve every location from the
 * environment the fixture sets, and TearDown puts the three variables back. The Snapshots test
 * needs no fixture: it checks the file name, round-trips a picture through both formats, and
 * forces a write fault to show that a failed save leaves the earlier file as it was.
 */
#include "tools/Shortcuts.h"
#include "platform/AtomicFile.h"
#include "tools/Snapshot.h"
#include "ui/JpegReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A home of the test's own with its XDG folders; the desktop folder is named in
// user-dirs.dirs as the desktop keeps it.
class Shortcuts : public ::testing::Test {
protected:
  void SetUp() override {
    // The three variables are saved in this order and TearDown restores them by index, so the two
    // lists must stay in step.
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
      Saved << qgetenv(name);
    qputenv("HOME", Home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (Home.path() + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (Home.path() + "/.config").toUtf8());
    QDir().mkpath(Home.path() + "/.config");
    QFile dirs(Home.path() + "/.config/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // The desktop folder is given relative to $HOME, so the helpers must expand it; Desktop()
    // returns the expanded path that the expectations compare against.
    dirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    dirs.close();
    QDir().mkpath(Desktop());
    // A program and a document to link.
    Program = Home.path() + "/bin/veltrano";
    QDir().mkpath(Home.path() + "/bin");
    QFile p(Program);
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    p.write("#!/bin/sh\n");
    p.close();
    // The script gets the owner's execute bit; the document below does not.
    p.setPermissions(p.permissions() | QFile::ExeOwner);
    Document = Home.path() + "/prog/README.RTF";
    QDir().mkpath(Home.path() + "/prog");
    QFile d(Document);
    // Opening for writing creates the document empty; its content is never read.
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
  }
  void TearDown() override {
    const char *names[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    for (int i = 0; i < 3; ++i)
      qputenv(names[i], Saved[i]);
  }
  QString Desktop() const { return Home.path() + "/Schreibtisch"; }
  // Returns "<absent>" for a file that cannot be opened, so a missing entry fails the comparison
  // with a readable value instead of matching an empty string.
  static QString Read(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("<absent>");
  }
  QTemporaryDir Home;
  QList<QByteArray> Saved;
  QString Program, Document;
};

TEST_F(Shortcuts, LocationFolders) {
  // Location 0 is the desktop and location 3 the per-user applications folder under XDG_DATA_HOME;
  // locations 1, 2 and 4 have no folder here and yield an empty string.
  EXPECT_EQ(ShortcutLocationFolder(0), Desktop());
  EXPECT_EQ(ShortcutLocationFolder(1), "");
  EXPECT_EQ(ShortcutLocationFolder(2), "");
  EXPECT_EQ(ShortcutLocationFolder(3), Home.path() + "/.local/share/applications");
  EXPECT_EQ(ShortcutLocationFolder(4), "");
  QString folder = "x";
  // The out parameter starts as "x" to show that it is overwritten, not left alone.
  CommonDesktopFolder(folder);
  EXPECT_EQ(folder, Desktop());
  CommonProgramsFolder(folder);
  EXPECT_EQ(folder, Home.path() + "/.local/share/applications");
}

TEST_F(Shortcuts, EntriesForAProgramAndADocument) {
  QString link;
  ShellLinkCreateWithDetails(Program, 0, QString(), link, "Veltrano 2008", "Veltrano 2008 v1.02",
                             QString(), Home.path() + "/prog");
  // The link path is the location folder plus the given name plus ".desktop"; the group argument
  // is empty, so no subfolder is used.
  EXPECT_EQ(link, Desktop() + "/Veltrano 2008.desktop");
  // A program target becomes an Application entry, with the quoted target in Exec, the working
  // folder in Path and Terminal=false last.
  EXPECT_EQ(Read(link), "[Desktop Entry]\nVersion=1.5\nType=Application\nName=Veltrano 2008\n"
                        "Comment=Veltrano 2008 v1.02\nExec=\"" +
                            Program + "\"\nPath=" + Home.path() + "/prog\nTerminal=false\n");
  // The entry file itself must be executable by its owner.
  EXPECT_TRUE(QFile::permissions(link) & QFile::ExeOwner);

  // The document becomes a Link entry whose URL is the document's file URL.
  ShellLinkCreateNamed(Document, 0, QString(), "Read Me");
  EXPECT_EQ(Read(Desktop() + "/Read Me.desktop"),
            "[Desktop Entry]\nVersion=1.5\nType=Link\nName=Read Me\nURL=file://" + Document + "\n");
  // Named after the target without its extension.
  ShellLinkCreate(Document, 0, QString());
  // README.RTF loses ".RTF", giving README.desktop.
  EXPECT_TRUE(QFile::exists(Desktop() + "/README.desktop"));
}

TEST_F(Shortcuts, QuotingOfAwkwardPaths) {
  const QByteArray text =
      DesktopEntryText(Program, "A\\B\nC", QString(), "-s \"two words\"", QString());
  EXPECT_TRUE(text.contains("Name=A\\\\B\\nC\n")) << text.constData();
  EXPECT_TRUE(text.contains("Exec=\"" + Program.toUtf8() + "\" \"-s\" \"two words\"\n"))
      << text.constData();
  const QString odd = Home.path() + "/bin/we$ird \"name\"";
  QFile::copy(Program, odd);
  QFile::setPermissions(odd, QFile::permissions(Program));
  // Inside the quoted Exec path, $ and " each get a backslash, and that backslash is doubled again
  // by the value escaping, so the file holds two backslashes before each of them.
  EXPECT_TRUE(DesktopEntryText(odd, "x", {}, {}, {}).contains("we\\\\$ird \\\\\"name\\\\\""));
}

TEST_F(Shortcuts, ASecondRunReplacesInPlace) {
  QString link;
  for (int run = 0; run < 2; ++run) {
    // On the first run the group folder under location 3 does not exist yet, so link comes back
    // empty and nothing is written.
    ShellLinkCreateWithDetails(Program, 3, "Veltrano 2008", link, "Veltrano 2008",
                               QString::number(run), QString(), QString());
    if (run == 0) {
      EXPECT_EQ(link, "") << "the group folder is not made here";
    }
    QDir().mkpath(ShortcutLocationFolder(3) + "/Veltrano 2008");
    ShellLinkCreateWithDetails(Program, 3, "Veltrano 2008", link, "Veltrano 2008",
                               QString::number(run), QString(), QString());
  }
  // The second run overwrote the same file name, leaving one entry whose Comment is the later run
  // number.
  EXPECT_EQ(QDir(ShortcutLocationFolder(3) + "/Veltrano 2008").entryList(QDir::Files).size(), 1);
  EXPECT_TRUE(Read(link).contains("Comment=1\n"));
}

TEST_F(Shortcuts, NoDesktopFolderMakesNothing) {
  // With the configured desktop folder gone, location 0 resolves to empty and nothing may be made
  // in its place.
  QDir(Desktop()).removeRecursively();
  EXPECT_EQ(ShortcutLocationFolder(0), "");
  QString link = "x";
  ShellLinkCreateWithDetails(Program, 0, QString(), link, "Veltrano 2008", {}, {}, {});
  EXPECT_EQ(link, "");
  for (int location : {1, 2})
    ShellLinkCreate(Program, location, QString());
  QDirIterator all(Home.path(), {"*.desktop"}, QDir::Files, QDirIterator::Subdirectories);
  // No .desktop file may exist anywhere under the home.
  EXPECT_FALSE(all.hasNext());
}

TEST_F(Shortcuts, DeletingGoesToTheTrash) {
  const QString folder = Home.path() + "/QZ 2007 URLs";
  QDir().mkpath(folder);
  QFile(folder + "/link.url").open(QIODevice::WriteOnly);
  // A fresh account: no data folder yet. The item must land in the user's trash,
  // never under the current folder.
  QTemporaryDir elsewhere;
  const QString before = QDir::currentPath();
  // The current folder is moved to an empty temporary one, so any relative trash path would leave
  // something there; the last check looks for that.
  QDir::setCurrent(elsewhere.path());
  const bool moved = DeleteToRecycleBin(folder);
  QDir::setCurrent(before);
  EXPECT_TRUE(moved);
  EXPECT_FALSE(QFile::exists(folder));
  // The folder lands under XDG_DATA_HOME/Trash/files with its name and contents kept, even though
  // no Trash folder existed before.
  EXPECT_TRUE(QFile::exists(Home.path() + "/.local/share/Trash/files/QZ 2007 URLs/link.url"));
  EXPECT_TRUE(
      QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  EXPECT_FALSE(DeleteToRecycleBin(folder)); // gone already: a failure, not a success
  EXPECT_FALSE(DeleteToRecycleBin(QString()));
}

TEST_F(Shortcuts, NoTrashToBeHadLeavesTheFolderWhereItWas) {
  const QString folder = Home.path() + "/QZ 2007 URLs";
  QDir().mkpath(folder);
  QFile(folder + "/link.url").open(QIODevice::WriteOnly);
  // The data folder's name taken by a file: no trash can be made there.
  QFile blocker(Home.path() + "/blocked");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // XDG_DATA_HOME now points below a plain file, so no trash folder can be created there; TearDown
  // restores the variable.
  qputenv("XDG_DATA_HOME", (Home.path() + "/blocked/share").toUtf8());
  QTemporaryDir elsewhere;
  const QString before = QDir::currentPath();
  QDir::setCurrent(elsewhere.path());
  const bool moved = DeleteToRecycleBin(folder);
  QDir::setCurrent(before);
  EXPECT_FALSE(moved);
  EXPECT_TRUE(QFile::exists(folder + "/link.url"));
  EXPECT_TRUE(
      QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST(Snapshots, NamesPicturesAndFailures) {
  const QDateTime at(QDate(2024, 3, 2), QTime(9, 5, 7));
  // The name is QZSNAP_, then day, month and two-digit year, then hours, minutes and seconds: 2
  // March 2024 09:05:07 gives 020324_090507.
  EXPECT_EQ(SnapshotFileName(at, false), "QZSNAP_020324_090507.BMP");
  EXPECT_EQ(SnapshotFileName(at, true), "QZSNAP_020324_090507.JPG");

  QImage picture(64, 40, QImage::Format_RGB32);
  picture.fill(QColor(200, 30, 40));
  // A blue row across y = 20 on a red field gives a known pixel to check after each round trip.
  for (int x = 0; x < 64; ++x)
    picture.setPixel(x, 20, qRgb(0, 0, 255));
  QTemporaryDir dir;
  const QString bmp = dir.path() + "/a.BMP", jpg = dir.path() + "/a.JPG";
  ASSERT_TRUE(SaveSnapshot(picture, bmp, false));
  const QImage backBmp(bmp, "BMP");
  ASSERT_EQ(backBmp.size(), picture.size());
  // Bitmap storage is lossless, so the blue pixel comes back exactly.
  EXPECT_EQ(backBmp.pixel(3, 20), qRgb(0, 0, 255));
  ASSERT_TRUE(SaveSnapshot(picture, jpg, true));
  QFile jpeg(jpg);
  ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
  const QByteArray bytes = jpeg.readAll();
  // Only the byte signature at each end is checked here; ReadJpegFile below checks the content.
  EXPECT_TRUE(bytes.startsWith("\xFF\xD8\xFF"));
  EXPECT_TRUE(bytes.endsWith("\xFF\xD9"));
  QImage backJpg;
  QString error;
  ASSERT_TRUE(ReadJpegFile(jpg, backJpg, error)) << error.toStdString();
  ASSERT_EQ(backJpg.size(), picture.size());
  // Quality 100 without chroma subsampling: the colours come back within a few steps.
  const QColor red = backJpg.pixelColor(10, 5), blue = backJpg.pixelColor(10, 20);
  EXPECT_NEAR(red.red(), 200, 4);
  EXPECT_NEAR(red.green(), 30, 4);
  EXPECT_NEAR(blue.blue(), 255, 6);

  // A null image and a missing folder both fail, and neither leaves a file behind: the folder
  // still holds only a.BMP and a.JPG.
  EXPECT_FALSE(SaveSnapshot(QImage(), dir.path() + "/empty.BMP", false));
  EXPECT_FALSE(SaveSnapshot(picture, dir.path() + "/no/such/folder/a.BMP", false));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
  // A full disk: the writer's commit reported success with an empty file in place
  // of the snapshot of the same name; the old file stays byte for byte.
  QFile before(bmp);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray old = before.readAll();
  before.close();
  picture.fill(QColor(0, 200, 0));
  // SaveSnapshot must report failure even though the commit claims success, and LastWriteReason
  // must give the reason text.
  SetWriteFault(1, true);
  EXPECT_FALSE(SaveSnapshot(picture, bmp, false));
  EXPECT_EQ(LastWriteReason(), "The disk is full");
  // The fault is cleared at once so that later writes are not affected.
  SetWriteFault(0);
  QFile after(bmp);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), old);
  // Hidden files are counted too, which shows that no temporary file was left beside the two
  // snapshots.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

} // namespace
