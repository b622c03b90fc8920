// Start-up with hostile files. Every reader the start-up uses is given an empty and
// a truncated copy of its file, without a window; then a few real starts of the
// built program (the library cut short, two settings files broken) must each end
// normally, never by a signal: a normal start or the missing-file message. The
// hostile copies live in the test's own copy of the program folder.
// scripts/hostile-starts runs the whole matrix with a window start each.
#include "app/AstroLibrary.h"
#include "calendar/QuotesFile.h"
#include "organiser/DiaryFiles.h"
#include "organiser/EventScheme.h"
#include "platform/Cp1252.h"
#include "platform/ElfCheck.h"
#include "platform/KeyStore.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"
#include "support/TempProgramFolder.h"
#include "support/TestFiles.h"
#include "ui/JpegReader.h"
#include "worldtime/FavouriteTable.h"
#include "worldtime/LocationFiles.h"
#include "worldtime/LocationRecord.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// One start-up file and the reader the start-up reads it with.
struct TStartReader {
  const char *File; // relative to the program folder
  std::function<void(const QString &folder, const QString &path)> Read;
};

const std::vector<TStartReader> &StartReaders() {
  static const std::vector<TStartReader> readers = {
      {"QZ600.INI",
       [](const QString &, const QString &path) {
         const TSettingsFile ini(path);
         ini.ReadInteger("Settings", "Times QZ Used: ", 0);
         ini.ReadString("Pictures", "Events Image ", QString());
       }},
      {"Data/SCHEMES.INI",
       [](const QString &, const QString &path) {
         const TSettingsFile ini(path);
         ini.ReadInteger("Location", "Scheme Chosen: ", 1);
       }},
      {"Data/TimeZones.TXT",
       [](const QString &folder, const QString &) {
         TTimeZoneList zones;
         ReadTimeZonesFile(folder, zones);
         for (int z = 0; z < zones.Count() + 2; ++z)
           zones.ZoneOffset(z);
       }},
      {"Data/UK.TXT",
       [](const QString &folder, const QString &) {
         QStringList lines;
         ReadLocationListFile(folder, 0, lines);
         const QStringList names = ReadLocationList(lines, 0);
         for (int k = 0; k <= names.size(); ++k)
           ReadLocationRecord(lines, 0, k);
       }},
      {"Data/Memorised Locations.TXT",
       [](const QString &, const QString &path) {
         QStringList lines;
         ReadTextLines(path, lines);
         TTimeZoneList zones;
         TFavouriteTable table;
         TFavouriteLoadInput in;
         in.Year = 2024;
         in.Month = 3;
         in.Day = 2;
         int home = 1;
         const TFavouriteLoadResult result = LoadFavouriteTable(lines, zones, in, table, home);
         EXPECT_GE(result.HomeNumber, 1);
       }},
      {"Data/Scheme601.TXT",
       [](const QString &, const QString &path) {
         auto content = std::make_unique<TSchemeFileContent>();
         ReadEventSchemeFile(path, *content);
         EXPECT_GE(content->Count, 0);
         EXPECT_LE(content->Count, kMaxStoredEvents);
       }},
      {"Data/DIARY_2010.TXT",
       [](const QString &, const QString &path) {
         const DiaryYear year = ParseDiaryYear(ReadAll(path));
         for (const DiaryEntry &e : year)
           EXPECT_LE(e.size(), kDiaryEntryLength);
       }},
      {"Data/QUOTES.DAT",
       [](const QString &, const QString &path) {
         QFile file(path);
         TQuotesFile quotes(file);
         ASSERT_TRUE(quotes.Open());
         EXPECT_EQ(quotes.Count(), int(QFileInfo(path).size() / TQuotationRecord::kSize));
         quotes.Move(TQuotationMove::First);
         quotes.ShowRandom(7);
       }},
      {"Seasons_Nature_01/March.JPG",
       [](const QString &, const QString &path) {
         QImage image;
         QString error;
         if (!ReadJpegFile(path, image, error)) {
           EXPECT_FALSE(error.isEmpty());
         }
       }},
      {"LUNAR_DX_32B.so",
       [](const QString &, const QString &path) {
         QString why;
         if (QFileInfo(path).size() < 4096) {
           EXPECT_FALSE(IsCompleteSharedObjectFile(path, why));
         }
         TAstroLibrary library;
         if (!library.Load(path)) {
           EXPECT_FALSE(library.ErrorString().isEmpty());
         }
       }},
  };
  return readers;
}
} // namespace

TEST(HostileStart, EveryStartUpReaderTakesAnEmptyAndATruncatedFile) {
  TempProgramFolder folder;
  ASSERT_TRUE(folder.IsValid() && folder.InstallForWindow());
  for (const TStartReader &reader : StartReaders()) {
    // The library is the program's: it lies in the shipped folder.
    const QString file = QString::fromLatin1(reader.File);
    const QString path =
        file == "LUNAR_DX_32B.so" ? folder.ShippedPath() + file : folder.FilePath(file);
    const QByteArray whole = ReadAll(path);
    ASSERT_FALSE(whole.isEmpty()) << reader.File;
    for (const QByteArray &bytes : {QByteArray(""), whole.left(whole.size() / 2), whole.left(1)}) {
      SCOPED_TRACE(std::string(reader.File) + ", " + std::to_string(bytes.size()) + " bytes");
      WriteAll(path, bytes);
      reader.Read(folder.Path(), path);
    }
    WriteAll(path, whole);
  }
  // The key store read at every start.
  const QString store = TKeyStore(TRegRoot::LocalMachine).FileName();
  const QByteArray whole = ReadAll(store);
  for (const QByteArray &bytes : {QByteArray(""), whole.left(whole.size() / 2)}) {
    WriteAll(store, bytes);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(TKeyStore(store).ReadString("Software\\Veltrano", "Path"));
    testing::internal::GetCapturedStderr();
  }
}

namespace {
// The built program started headless on the test's own program folder; it ends
// after the window's creation.
class HostileWindowStart : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.IsValid() && Folder.InstallForWindow());
    Runtime = Folder.ConfigHome() + "/../runtime";
    QDir().mkpath(Runtime);
    QFile::setPermissions(Runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Env = QProcessEnvironment::systemEnvironment();
    Env.insert("XDG_RUNTIME_DIR", QDir(Runtime).canonicalPath());
    Env.insert("QT_QPA_PLATFORM", "offscreen");
    Env.insert("VELTRANO_TEST_DIALOGS", "stderr");
    Env.insert("VELTRANO_EXIT_AFTER_CREATION", "1");
    // Not the first start: no backup or split runs.
    TSettingsFile(Folder.FilePath("QZ600.INI")).WriteString("Settings", "Times QZ Used: ", "9");
  }

  // Starts the program; returns its exit code, failing when a signal ended it.
  // program: the executable to start (by default the built one).
  int Start(QString &messages,
            const QString &program = qEnvironmentVariable("VELTRANO_BIN_DIR") + "/veltrano") {
    QProcess p;
    p.setProcessEnvironment(Env);
    p.start(program, {});
    EXPECT_TRUE(p.waitForFinished(60000));
    messages = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "ended by a signal\n"
                                                    << messages.toStdString();
    return p.exitCode();
  }

  TempProgramFolder Folder;
  QString Runtime;
  QProcessEnvironment Env;
};
} // namespace

TEST_F(HostileWindowStart, ALibraryCutShortIsReportedAndTheStartEndsCleanly) {
  // The library is taken from beside the executable: the program is started
  // from the test's own shipped folder, which holds the library.
  const QString program = Folder.ShippedPath() + "veltrano";
  ASSERT_TRUE(QFile::copy(qEnvironmentVariable("VELTRANO_BIN_DIR") + "/veltrano", program));
  const QString library = Folder.ShippedPath() + "LUNAR_DX_32B.so";
  const QByteArray whole = ReadAll(library);
  WriteAll(library, whole.left(whole.size() - 4096));
  QString messages;
  EXPECT_EQ(Start(messages, program), 1);
  EXPECT_TRUE(messages.contains("Veltrano file missing!")) << messages.toStdString();
  EXPECT_TRUE(messages.contains(library)) << messages.toStdString();
  EXPECT_TRUE(ReadAll(Folder.FilePath("DIAGNOSTICS/QZERRLOG.TXT")).contains("LUNAR_DX_32B.so"));
}

TEST_F(HostileWindowStart, BrokenSettingsFilesGiveANormalStart) {
  struct TCase {
    const char *File;
    QByteArray Bytes;
  };
  const TCase cases[] = {{"QZ600.INI", QByteArray(3000, '\xFF')},
                         {"QZ2005.INI", QByteArray("[Image]\r\nUser:=1\r\nReport Path:=")}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.File);
    const QString file = Folder.FilePath(c.File);
    const QByteArray whole = ReadAll(file);
    WriteAll(file, c.Bytes);
    QString messages;
    EXPECT_EQ(Start(messages), 0) << messages.toStdString();
    WriteAll(file, whole);
  }
}
