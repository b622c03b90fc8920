// Icon positions where GNOME's desktop icons keep them: in the metadata of the
// desktop folder's files, read, saved to the key store and written back on
// restore. Through a metadata seam, and through GIO where the desktop's metadata
// service runs.
#include "tools/DesktopIcons.h"
#include "tools/FileMetadata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

// The metadata attribute that holds an icon's "x,y" place.
const QString kPosition = QStringLiteral("metadata::nautilus-icon-position");

// Keys values by file name plus attribute, ignoring the folder, so any desktop path matches. Works
// set to false makes Available false and Write fail, while Read still answers.
class MemoryMetadata : public TFileMetadata {
public:
  bool Available(const QString &) override { return Works; }
  QString Read(const QString &file, const QString &attribute) override {
    const auto found = Values.find({QFileInfo(file).fileName(), attribute});
    return found == Values.end() ? QString() : found->second;
  }
  bool Write(const QString &file, const QString &attribute, const QString &value) override {
    if (!Works)
      return false;
    Values[{QFileInfo(file).fileName(), attribute}] = value;
    return true;
  }
  bool Works = true;
  std::map<std::pair<QString, QString>, QString> Values;
};

class GnomeIcons : public ::testing::Test {
protected:
  // Three empty files and a folder; only Unplaced.pdf gets no position in the tests.
  void SetUp() override {
    ASSERT_TRUE(Desktop.isValid());
    for (const char *name : {"Notes.txt", "Photo.png", "Unplaced.pdf"}) {
      QFile file(Desktop.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(Desktop.path()).mkdir("Projects"));
  }
  QTemporaryDir Desktop;
};

// Reads places from metadata, saves them, changes them as a drag would, then restores and checks
// each value is back.
TEST_F(GnomeIcons, SavedPlacesComeBackAfterTheIconsMoved) {
  MemoryMetadata metadata;
  metadata.Values[{"Notes.txt", kPosition}] = "64,128";
  metadata.Values[{"Photo.png", kPosition}] = "1200,0";
  metadata.Values[{"Projects", kPosition}] = "0,900";
  metadata.Values[{"Photo.png", "metadata::other"}] = "kept";
  {
    const auto list = GnomeDesktopIconList(Desktop.path(), metadata);
    ASSERT_TRUE(list);
    // A file with no place is left to the desktop's own arrangement.
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Find("Unplaced.pdf"), -1);
    EXPECT_EQ(list->Position(list->Find("Notes.txt")), QPoint(64, 128));
    EXPECT_EQ(list->Position(list->Find("Projects")), QPoint(0, 900));
    // Saves against a 1280×1024 screen; the result counts the placed icons, three here.
    EXPECT_EQ(SaveIconPositions(*list, 1280, 1024), 3);
  }
  // The user drags the icons about; the restore puts each one back.
  metadata.Values[{"Notes.txt", kPosition}] = "500,500";
  metadata.Values[{"Projects", kPosition}] = "10,10";
  // A file that was not saved keeps whatever place it has now after the restore.
  metadata.Values[{"Unplaced.pdf", kPosition}] = "300,300";
  {
    const auto list = GnomeDesktopIconList(Desktop.path(), metadata);
    ASSERT_TRUE(list);
    EXPECT_TRUE(RestoreIconPositions(*list, 1280, 1024));
  }
  EXPECT_EQ(metadata.Values[std::pair(QString("Notes.txt"), kPosition)], "64,128");
  EXPECT_EQ(metadata.Values[std::pair(QString("Photo.png"), kPosition)], "1200,0");
  EXPECT_EQ(metadata.Values[std::pair(QString("Projects"), kPosition)], "0,900");
  EXPECT_EQ(metadata.Values[std::pair(QString("Unplaced.pdf"), kPosition)], "300,300");
  // Attributes other than the position must survive the restore.
  EXPECT_EQ(metadata.Values[std::pair(QString("Photo.png"), QString("metadata::other"))], "kept");
}

TEST_F(GnomeIcons, NoMetadataOrNoPlacesMeansNoList) {
  MemoryMetadata metadata;
  metadata.Values[{"Notes.txt", kPosition}] = "64,128";
  metadata.Works = false;
  // Unavailable metadata gives no list, and so does a folder that does not exist.
  EXPECT_FALSE(GnomeDesktopIconList(Desktop.path(), metadata));
  metadata.Works = true;
  EXPECT_FALSE(GnomeDesktopIconList(Desktop.path() + "/none", metadata));
  // Damaged places are no places.
  for (const char *bad : {"", "64", "a,b", "1,2,3", "64;128"}) {
    // Notes.txt is the only placed file, so a damaged value leaves no placed icon and no list.
    metadata.Values[{"Notes.txt", kPosition}] = bad;
    EXPECT_FALSE(GnomeDesktopIconList(Desktop.path(), metadata)) << bad;
  }
}

// The same through GIO, where the desktop's metadata service answers.
TEST_F(GnomeIcons, ThroughTheDesktopsMetadataService) {
  // Uses the real GIO metadata and skips when the gvfs service cannot answer for the temporary
  // folder.
  TFileMetadata &gio = GioFileMetadata();
  if (!gio.Available(Desktop.path()))
    GTEST_SKIP() << "the desktop's file metadata service (gvfs) is not available here";
  ASSERT_TRUE(gio.Write(Desktop.filePath("Notes.txt"), kPosition, "64,128"));
  {
    const auto list = GnomeDesktopIconList(Desktop.path(), gio);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Position(0), QPoint(64, 128));
    EXPECT_EQ(SaveIconPositions(*list, 1280, 1024), 1);
  }
  ASSERT_TRUE(gio.Write(Desktop.filePath("Notes.txt"), kPosition, "500,500"));
  {
    const auto list = GnomeDesktopIconList(Desktop.path(), gio);
    ASSERT_TRUE(list);
    EXPECT_TRUE(RestoreIconPositions(*list, 1280, 1024));
  }
  // The value written after the save is replaced by the saved one.
  EXPECT_EQ(gio.Read(Desktop.filePath("Notes.txt"), kPosition), "64,128");
}

} // namespace
