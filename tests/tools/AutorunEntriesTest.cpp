// The start-up list's reading and removing, in a temporary HOME with seeded key
// store and autostart folders; the desktop-entry reader; the icon saver's keys.
#include "tools/AutorunEntries.h"
#include "platform/KeyStore.h"
#include "support/FuzzCorpus.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "tools/DesktopIcons.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

// Declared with C linkage, the form a fuzzing entry point takes, so the corpus replay below can
// hand it each stored input as raw bytes and a length.
extern "C" int DesktopEntryFuzzInput(const std::uint8_t *data, std::size_t size);

namespace {

// The Run key as the user and machine stores are seeded with; the two spellings differ only in the
// case of the first part.
const QString kUserRun = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const QString kMachineRun = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// Makes the parent folders first, so autostart paths under a fresh temporary home can be written.
// A failed ASSERT here leaves only this helper, so the calling test carries on and fails at its
// own checks.
void WriteFile(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The rows show the rule: quotes around the leading path are dropped, and so are a lone trailing
// quote and an unterminated leading one. An empty pair gives an empty string.
TEST(AutorunCommandText, QuoteCases) {
  struct Row {
    const char *value, *shown;
  };
  const Row rows[] = {
      {"\"C:\\Prog\\a.exe\"", "C:\\Prog\\a.exe"},
      // Only the quotes around the leading path go; the arguments stay whole.
      {"\"C:\\Prog\\a.exe\" -min /tray", "C:\\Prog\\a.exe -min /tray"},
      {"C:\\a.exe -x", "C:\\a.exe -x"},
      {"/usr/bin/app\"", "/usr/bin/app"},
      {"\"unterminated", "unterminated"},
      {"\"\"", ""},
      {"", ""},
  };
  // The streamed value names the failing row in the report.
  for (const Row &r : rows)
    EXPECT_EQ(AutorunCommandText(r.value), r.shown) << r.value;
}

// Only the [Desktop Entry] group counts: the Name keys in [Other] before it and in [Desktop Action
// x] after it are ignored.
TEST(DesktopEntry, ReadsTheGroupWithEscapesAndLocalisedNames) {
  const QByteArray text = "# comment\n[Other]\nName=Wrong\n[Desktop Entry]\nType=Application\n"
                          "Name=Clock\nName[de]=Uhr\nName[de_AT]=Uhr AT\n"
                          "Exec=\"/opt/my clock/clock\" --tray\nIcon=clock\nComment=a\\sb\n"
                          "[Desktop Action x]\nName=Action\n";
  // For de_DE there is no Name[de_DE] key, so the language-only Name[de] is chosen. de_AT matches
  // its own key exactly, and en_GB falls back to the plain Name.
  TDesktopEntry e = ParseDesktopEntry(text, "de_DE");
  EXPECT_TRUE(e.Valid);
  EXPECT_EQ(e.Name, "Uhr");
  EXPECT_EQ(ParseDesktopEntry(text, "de_AT").Name, "Uhr AT");
  EXPECT_EQ(ParseDesktopEntry(text, "en_GB").Name, "Clock");
  // Exec is kept verbatim with its quotes. ExecProgram then strips the quoting and drops
  // everything after the program.
  EXPECT_EQ(e.Exec, "\"/opt/my clock/clock\" --tray");
  EXPECT_EQ(ExecProgram(e.Exec), "/opt/my clock/clock");
  EXPECT_EQ(e.Icon, "clock");
  // The %U field code is treated as an argument and dropped.
  EXPECT_EQ(ExecProgram("/usr/bin/app %U"), "/usr/bin/app");
  // Backslash-escaped quotes inside a quoted program come out as plain quotes.
  EXPECT_EQ(ExecProgram("\"/a \\\"b\\\"\" x"), "/a \"b\"");
  // Without a group header the text is not a valid entry.
  EXPECT_FALSE(ParseDesktopEntry("Name=x\nExec=y\n", "").Valid);
  EXPECT_EQ(ParseDesktopEntry("[Desktop Entry]\nName=a\\sb\\\\c\n", "").Name, "a b\\c");
}

// An Application entry yields the program from Exec and a Link entry its URL. Anything else,
// including an unreadable or missing file, yields four question marks.
TEST(DesktopEntry, TargetIsTheProgramOrTheAddressElseQuestionMarks) {
  QTemporaryDir dir;
  struct Row {
    const char *content, *target;
  };
  const Row rows[] = {
      {"[Desktop Entry]\nType=Application\nExec=/usr/bin/xclock -digital\n", "/usr/bin/xclock"},
      {"[Desktop Entry]\nType=Link\nURL=https://example.org/\n", "https://example.org/"},
      {"[Desktop Entry]\nType=Application\n", "????"},
      {"garbage\x01\x02", "????"},
      {"", "????"},
  };
  int i = 0;
  for (const Row &r : rows) {
    // Each row gets its own numbered file, so the rows do not overwrite one another.
    const QString path = dir.path() + QString("/e%1.desktop").arg(i++);
    WriteFile(path, r.content);
    EXPECT_EQ(ResolveShortcutTarget(path), r.target) << r.content;
  }
  EXPECT_EQ(ResolveShortcutTarget(dir.path() + "/missing.desktop"), "????");
}

TEST(FuzzCorpus, DesktopEntryInputsRunClean) {
  // Every stored input of the desktop_entry corpus is fed through the fuzz entry point.
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/desktop_entry"), DesktopEntryFuzzInput);
}

class AutorunList : public ::testing::Test {
protected:
  // Points XDG_CONFIG_DIRS at a folder under the temporary data home, so the system autostart
  // folder read is the one the tests seed. TearDown puts the earlier value back.
  void SetUp() override {
    ASSERT_TRUE(Folder.IsValid());
    OldDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_DIRS", (Folder.DataHome() + "/xdg").toLocal8Bit());
  }
  void TearDown() override { qputenv("XDG_CONFIG_DIRS", OldDirs); }
  // Ends in a slash, which is why the place check below adds one before comparing.
  QString System() const { return Folder.DataHome() + "/xdg/autostart/"; }
  TempProgramFolder Folder{false};
  QByteArray OldDirs;
};

// The expected order is machine Run values, then user Run values, then the system folder, then the
// user folder, then the two old values with their full key paths. Empty is absent because its
// command is empty. Shared is replaced by the user's Mine, and Gone is hidden by the user's Hidden
// copy.
TEST_F(AutorunList, ListsKeysFoldersAndTheOldValuesInOrder) {
  TKeyStore machine(TRegRoot::LocalMachine), user(TRegRoot::CurrentUser);
  ASSERT_TRUE(machine.WriteString(kMachineRun, "Tray", "\"/opt/tray/tray\" -q"));
  ASSERT_TRUE(user.WriteString(kUserRun, "Notes", "/usr/bin/notes"));
  ASSERT_TRUE(user.WriteString(kUserRun, "Empty", "\"\""));
  ASSERT_TRUE(machine.WriteString("\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Windows",
                                  "Load", "old.exe"));
  ASSERT_TRUE(user.WriteString("\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows", "Run",
                               "older.exe"));
  WriteFile(System() + "agent.desktop", "[Desktop Entry]\nName=Agent\nExec=/usr/bin/agent\n");
  WriteFile(System() + "shared.desktop", "[Desktop Entry]\nName=Shared\nExec=/usr/bin/shared\n");
  WriteFile(System() + "gone.desktop", "[Desktop Entry]\nName=Gone\nExec=/usr/bin/gone\n");
  WriteFile(UserStartupFolder() + "shared.desktop",
            "[Desktop Entry]\nName=Mine\nExec=/usr/bin/mine\n");
  WriteFile(UserStartupFolder() + "gone.desktop", "[Desktop Entry]\nName=Gone\nHidden=true\n");
  WriteFile(UserStartupFolder() + "broken.desktop", "\x01\x02 not an entry");

  // The locale picks which Name is read from each desktop entry.
  const TAutorunList list = ReadAutorunEntries("en_GB");
  QStringList captions, places;
  for (const TAutorunRow &row : list.Rows) {
    captions << row.Caption + "|" + row.Path;
    places << row.Place;
  }
  // broken cannot be parsed, so it is captioned by its file name and its path shows as question
  // marks.
  EXPECT_EQ(captions, (QStringList{"Tray|/opt/tray/tray -q", "Notes|/usr/bin/notes",
                                   "Agent|/usr/bin/agent", "broken|????", "Mine|/usr/bin/mine",
                                   "old.exe|HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows "
                                   "NT\\CurrentVersion\\Windows\\Load",
                                   "older.exe|HKEY_CURRENT_USER\\Software\\Microsoft\\Windows "
                                   "NT\\CurrentVersion\\Windows\\Run"}))
      << captions.join("\n").toStdString();
  // Registry rows name their root, and folder rows name their folder without the trailing slash.
  EXPECT_EQ(places[0], "HKEY_LOCAL_MACHINE");
  EXPECT_EQ(places[2] + "/", System());
  // The old values are shown without an entry: never ticked, never removed.
  EXPECT_EQ(list.Rows[5].Entry, -1);
  EXPECT_EQ(list.Rows[6].Entry, -1);
  // Five rows carry an entry: Tray, Notes, Agent, broken and Mine. A registry entry's command is
  // its command text, while a folder entry's command is the file path.
  EXPECT_EQ(list.Entries.size(), 5u);
  EXPECT_EQ(list.Entries[0].Command, "/opt/tray/tray -q");
  EXPECT_EQ(list.Entries[2].Command, System() + "agent.desktop");
}

TEST_F(AutorunList, RowsBeyondFiftyAreListedWithoutAnEntry) {
  TKeyStore user(TRegRoot::CurrentUser);
  // The names are zero-padded (P00 to P52) so that their sorted order matches i.
  for (int i = 0; i < 53; ++i)
    ASSERT_TRUE(user.WriteString(kUserRun, QString("P%1").arg(i, 2, 10, QChar('0')), "/bin/p"));
  const TAutorunList list = ReadAutorunEntries("");
  ASSERT_EQ(list.Rows.size(), 53u);
  // Only the first fifty rows get an entry. Rows 50 to 52 are still listed, but with Entry -1.
  EXPECT_EQ(list.Entries.size(), 50u);
  EXPECT_EQ(list.Rows[49].Entry, 49);
  EXPECT_EQ(list.Rows[50].Entry, -1);
}

// The user's own file is deleted. The system's file cannot be, so a same-named copy with Hidden
// set is written into the user folder, and after that neither row is listed.
TEST_F(AutorunList, RemovingDeletesTheUsersOwnAndHidesTheSystemsEntry) {
  WriteFile(System() + "agent.desktop", "[Desktop Entry]\nName=Agent\nExec=/usr/bin/agent\n");
  WriteFile(UserStartupFolder() + "mine.desktop", "[Desktop Entry]\nName=Mine\nExec=/bin/mine\n");
  TAutorunList list = ReadAutorunEntries("");
  ASSERT_EQ(list.Entries.size(), 2u);
  for (const TAutorunEntry &e : list.Entries)
    EXPECT_TRUE(RemoveStartupEntry(e, UserStartupFolder()));
  EXPECT_FALSE(QFile::exists(UserStartupFolder() + "mine.desktop"));
  EXPECT_TRUE(QFile::exists(System() + "agent.desktop")); // the system's file stays
  QFile hidden(UserStartupFolder() + "agent.desktop");
  ASSERT_TRUE(hidden.open(QIODevice::ReadOnly));
  const TDesktopEntry entry = ParseDesktopEntry(hidden.readAll(), "");
  EXPECT_TRUE(entry.Hidden);
  EXPECT_TRUE(ReadAutorunEntries("").Rows.empty());
}

TEST_F(AutorunList, RemovingAValueOnlyWhenItExists) {
  TKeyStore(TRegRoot::CurrentUser).WriteString(kUserRun, "Notes", "/usr/bin/notes");
  // Returns true only when the value was there to delete, so the second call gives false.
  EXPECT_TRUE(RemoveAutorunValue("HKEY_CURRENT_USER", kUserRun, "Notes"));
  EXPECT_FALSE(RemoveAutorunValue("HKEY_CURRENT_USER", kUserRun, "Notes"));
  EXPECT_FALSE(TKeyStore(TRegRoot::CurrentUser).ReadValue(kUserRun, "Notes"));
}

// Traced from the numbers, the height is 23 plus 17 per row: 3 rows give 74 and 15 rows give 278.
// It is capped there, so 16 rows also give 278 and scroll.
TEST(AutorunListHeight, ManyRowsScrollInAFixedHeight) {
  EXPECT_EQ(AutorunListHeight(16), 278);
  EXPECT_EQ(AutorunListHeight(15), 278);
  EXPECT_EQ(AutorunListHeight(3), 74);
  EXPECT_EQ(AutorunListHeight(0), 23);
}

// --- The desktop icon saver over a list of our own ---

class FakeIcons : public TDesktopIconList {
public:
  struct TIcon {
    QString Caption;
    QPoint At;
  };
  std::vector<TIcon> Icons;
  // Starts on, so a restore has to switch auto-arrange off for its moves and back on afterwards.
  bool Arranged = true;
  // Records the auto-arrange state at each move, letting a test check that moves happen with it
  // off.
  std::vector<bool> ArrangeDuringMoves;
  int Count() const override { return int(Icons.size()); }
  QString Caption(int i) const override { return Icons[size_t(i)].Caption; }
  QPoint Position(int i) const override { return Icons[size_t(i)].At; }
  // Returns the first match, so of two icons with one caption only the earlier one is ever found.
  int Find(const QString &caption) const override {
    for (size_t i = 0; i < Icons.size(); ++i)
      if (Icons[i].Caption == caption)
        return int(i);
    return -1;
  }
  // For example, 0x00059C40 gives x = qint16(0x9C40) = -25536 and y = 5.
  void Move(int i, quint32 packed) override {
    // The desktop list reads the request as two signed 16-bit numbers.
    Icons[size_t(i)].At = QPoint(qint16(packed & 0xFFFF), qint16(packed >> 16));
    ArrangeDuringMoves.push_back(Arranged);
  }
  bool AutoArrange() const override { return Arranged; }
  void SetAutoArrange(bool on) override { Arranged = on; }
};

class IconSaver : public ::testing::Test {
protected:
  TempProgramFolder Folder{false};
  TScriptedDialogs Dialogs;
  TKeyStore User{TRegRoot::CurrentUser};
  // The key that both 1024x768 and 1024x600 restore from.
  const QString Key1024 = "Software\\Dovrel\\Desktop Icon Position Saver 1024x768";
};

// The second save removes the first set's values. Each value is 8 binary bytes: x and then y, as
// little-endian 32-bit numbers.
TEST_F(IconSaver, SavingTwiceKeepsOnlyTheSecondSetIn8ByteValues) {
  FakeIcons icons;
  icons.Icons = {{"Home", {10, 20}}, {"Trash", {-5, 700}}};
  EXPECT_EQ(SaveIconPositions(icons, 1024, 768), 2);
  icons.Icons = {{"Trash", {30, 40}}};
  EXPECT_EQ(SaveIconPositions(icons, 1024, 768), 1);
  EXPECT_EQ(User.ValueNames(Key1024), QStringList{"Trash"});
  const auto value = User.ReadValue(Key1024, "Trash");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->Type, TRegType::Binary);
  ASSERT_EQ(value->Data.size(), 8);
  EXPECT_EQ(qFromLittleEndian<qint32>(value->Data.constData()), 30);
  EXPECT_EQ(qFromLittleEndian<qint32>(value->Data.constData() + 4), 40);
}

// Both icons write to the value "Doc", so the later position (200,300) is what is stored. On
// restore, Find returns index 0, so only that icon moves, and it moves once with auto-arrange off.
TEST_F(IconSaver, TwoIconsOfOneCaptionShareAValueAndOnlyTheFirstMoves) {
  FakeIcons icons;
  icons.Icons = {{"Doc", {1, 1}}, {"Doc", {200, 300}}};
  SaveIconPositions(icons, 1024, 768);
  icons.Icons = {{"Doc", {5, 5}}, {"Doc", {6, 6}}};
  EXPECT_TRUE(RestoreIconPositions(icons, 1024, 768));
  EXPECT_EQ(icons.Icons[0].At, QPoint(200, 300)); // the later icon's place
  EXPECT_EQ(icons.Icons[1].At, QPoint(6, 6));
  EXPECT_EQ(icons.ArrangeDuringMoves, std::vector<bool>{false});
  EXPECT_TRUE(icons.Arranged); // switched back on
}

// 1152x864 only restores, 1024x600 restores from the 1024x768 key without saving, and 1280x800 has
// neither key. Saving with an empty key still reports its count of 1 but writes nothing.
TEST_F(IconSaver, ResolutionTable) {
  EXPECT_EQ(SaveIconKey(1152, 864), "");
  EXPECT_EQ(RestoreIconKey(1152, 864), "Software\\Dovrel\\Desktop Icon Position Saver 1152x864");
  EXPECT_EQ(RestoreIconKey(1024, 600), Key1024);
  EXPECT_EQ(SaveIconKey(1024, 600), "");
  EXPECT_EQ(RestoreIconKey(1280, 800), "");
  EXPECT_EQ(SaveIconKey(1440, 900), RestoreIconKey(1440, 900));
  // 1152 x 864 saves nothing but restores what another tool stored.
  FakeIcons icons;
  icons.Icons = {{"Home", {1, 2}}};
  EXPECT_EQ(SaveIconPositions(icons, 1152, 864), 1);
  EXPECT_FALSE(User.KeyExists(RestoreIconKey(1152, 864)));
  QByteArray data(8, '\0');
  qToLittleEndian<qint32>(70, data.data());
  qToLittleEndian<qint32>(80, data.data() + 4);
  User.WriteBinary(RestoreIconKey(1152, 864), "Home", data);
  // The restore skips a string value and a binary value shorter than 8 bytes without showing any
  // box.
  User.WriteString(RestoreIconKey(1152, 864), "Text value", "skipped");
  User.WriteBinary(RestoreIconKey(1152, 864), "Short", QByteArray(4, '\0'));
  EXPECT_TRUE(RestoreIconPositions(icons, 1152, 864));
  EXPECT_EQ(icons.Icons[0].At, QPoint(70, 80));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(IconSaver, NoStoredSetSaysSoAndFarPositionsWrapInThePacking) {
  FakeIcons icons;
  icons.Icons = {{"Far", {40000, 5}}};
  // No stored set for 800x600, so the restore returns false and shows exactly one box.
  EXPECT_FALSE(RestoreIconPositions(icons, 800, 600));
  ASSERT_EQ(Dialogs.Shown.size(), 1);
  EXPECT_EQ(Dialogs.Shown[0].Caption, "Restore Desktop");
  EXPECT_EQ(Dialogs.Shown[0].Text,
            "Unable to find previously stored desktop icon positions for this resolution!");
  SaveIconPositions(icons, 800, 600);
  RestoreIconPositions(icons, 800, 600);
  // 40000 does not fit in 16 signed bits, so after packing it reads back as 40000 - 65536 =
  // -25536.
  EXPECT_EQ(icons.Icons[0].At, QPoint(40000 - 65536, 5));
  // y = 5 sits in the high half and 40000 = 0x9C40 in the low half.
  EXPECT_EQ(PackIconPosition(40000, 5), 0x00059C40u);
  EXPECT_EQ(FindDesktopIconList(), nullptr);
}

} // namespace
