/*
 * Finds a program to stand in for a desktop tool by searching the XDG application entries and then
 * PATH. FindDesktopTool takes the tool's recipe from SearchFor and tries each step in turn: the
 * mimeapps.list defaults for its file types, its known entry ids, any entry in its categories or
 * opening its first type, and finally programs on PATH. The first candidate whose program resolves
 * to an executable wins. InstalledEntries gathers the entries through ReadEntry, CommandOf splits
 * their Exec lines with SplitExecLine, and an entry meant for a terminal is wrapped by InTerminal,
 * which itself searches for the Terminal tool.
 */
#include "tools/DesktopTools.h"

#include "platform/Processes.h"
#include "tools/AutorunEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace {

// Only what the search needs of a parsed entry. Id is the file's path relative to its applications
// folder, with ".desktop" kept, so it matches mimeapps.list ids exactly.
struct TEntry {
  QString Id; // "org.gnome.Calculator.desktop"
  QString Exec, TryExec;
  QStringList Categories, MimeTypes;
  bool Terminal = false; // runs in a terminal, showing nothing without one
};

// An application entry that is not hidden; nullopt for anything else.
std::optional<TEntry> ReadEntry(const QString &path, const QString &id) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  // Only the first 1 MiB (1 << 20 bytes) of the file is parsed.
  const TDesktopEntry parsed = ParseDesktopEntry(file.read(1 << 20), QString());
  // Links, directories, hidden entries and entries with nothing to run are all turned away here.
  if (!parsed.Valid || parsed.Hidden || parsed.Type != QLatin1String("Application") ||
      parsed.Exec.isEmpty())
    return std::nullopt;
  return TEntry{
      id, parsed.Exec, parsed.TryExec, parsed.Categories, parsed.MimeTypes, parsed.Terminal};
}

// Every application entry, the first folder in the XDG order winning for an id
// (the user's own entries hide the system's, a hidden one included).
QList<TEntry> InstalledEntries() {
  QList<TEntry> entries;
  QStringList seen;
  for (const QString &folder :
       QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
    QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      // Entries in subfolders are named with "-" for each "/".
      const QString id =
          QDir(folder).relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
      // The id is marked seen before ReadEntry judges the file, so a rejected or hidden entry in
      // an earlier folder still shadows the same id in every later one.
      if (seen.contains(id))
        continue;
      seen << id;
      if (std::optional<TEntry> entry = ReadEntry(path, id))
        entries << *entry;
    }
  }
  return entries;
}

// The user's or the system's default entries for a file type, from the
// mimeapps.list files in the XDG order.
QStringList DefaultsFor(const QString &mimeType) {
  // Config folders are read before the applications folders, and within each list
  // standardLocations puts the user's folder first. Defaults from every file are appended, so the
  // earliest file's choices lead the result.
  QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  folders += QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
  QStringList defaults;
  for (const QString &folder : folders) {
    QFile file(folder + QStringLiteral("/mimeapps.list"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
      continue;
    bool inDefaults = false;
    QTextStream in(&file);
    while (!in.atEnd()) {
      const QString line = in.readLine().trimmed();
      if (line.startsWith(QLatin1Char('['))) {
        // Any other heading, such as "[Added Associations]", ends the defaults section until the
        // next "[Default Applications]".
        inDefaults = line == QLatin1String("[Default Applications]");
        continue;
      }
      // The '=' keeps "text/plain" from matching a longer type name. For
      // "text/plain=a.desktop;b.desktop;" the result gains a.desktop and b.desktop; the trailing
      // ';' leaves an empty part that SkipEmptyParts drops.
      if (inDefaults && line.startsWith(mimeType + QLatin1Char('=')))
        defaults += line.mid(mimeType.size() + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
  }
  return defaults;
}

// SearchFor fills this by aggregate initialization in field order, so reordering the fields
// changes the meaning of every recipe.
struct TToolSearch {
  QStringList MimeTypes;  // the default application for the first type that has one
  QStringList KnownIds;   // desktop entries, without ".desktop", in order of choice
  QStringList Categories; // an entry in all of these categories
  QStringList Programs;   // on PATH, in order of choice; a program's own arguments follow its name
  QStringList Arguments;  // added to whatever is found
  QString Suggestions;
  QStringList NotCategories; // entries in any of these do not serve
};

// The return after the switch gives an empty recipe, with which every search step finds nothing.
TToolSearch SearchFor(TDesktopTool tool) {
  switch (tool) {
  case TDesktopTool::Calculator:
    return {{},
            {"org.gnome.Calculator", "gnome-calculator", "org.kde.kcalc", "kcalc", "galculator",
             "xcalc"},
            {"Calculator"},
            {"gnome-calculator", "kcalc", "galculator", "xcalc"},
            {},
            "GNOME Calculator, KCalc, Galculator or xcalc",
            {}};
  case TDesktopTool::Notepad:
    return {{"text/plain"},
            {"org.gnome.TextEditor", "org.gnome.gedit", "org.kde.kate", "org.kde.kwrite",
             "org.xfce.mousepad", "pluma"},
            {"TextEditor"},
            {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed"},
            {},
            "GNOME Text Editor, gedit, Kate or Mousepad",
            {}};
  case TDesktopTool::Wordpad:
    return {{"application/rtf", "text/rtf", "application/vnd.oasis.opendocument.text"},
            {"libreoffice-writer", "abiword", "org.kde.calligrawords"},
            {"WordProcessor"},
            {"lowriter", "abiword"},
            {},
            "LibreOffice Writer or AbiWord",
            {}};
  case TDesktopTool::Paintbrush:
    // The default for a picture is usually a viewer, so the painters come first.
    return {{},
            {"com.github.PintaProject.Pinta", "pinta", "org.kde.kolourpaint", "kolourpaint", "gimp",
             "org.gimp.GIMP"},
            {"Graphics", "RasterGraphics"},
            {"pinta", "kolourpaint", "gimp"},
            {},
            "Pinta, KolourPaint or GIMP",
            {"Viewer"}};
  // Both games find the same program and differ only in the --variation argument, which
  // FindDesktopTool appends to whatever it finds, entry or PATH program.
  case TDesktopTool::Solitaire:
  case TDesktopTool::FreeCell:
    return {{},
            {"sol", "org.gnome.Aisleriot"},
            {},
            {"sol"},
            {QStringLiteral("--variation"), tool == TDesktopTool::FreeCell
                                                ? QStringLiteral("freecell")
                                                : QStringLiteral("klondike")},
            "AisleRiot",
            {}};
  case TDesktopTool::ControlPanel:
    return {{},
            {"gnome-control-center", "org.gnome.Settings", "systemsettings",
             "org.kde.systemsettings", "xfce-settings-manager", "mate-control-center",
             "cinnamon-settings"},
            {},
            {"gnome-control-center", "systemsettings", "xfce4-settings-manager",
             "mate-control-center", "cinnamon-settings"},
            {},
            "GNOME Settings or System Settings",
            {}};
  case TDesktopTool::MediaPlayer:
    // An entry must carry both categories, AudioVideo and Player, to serve.
    return {{"audio/x-wav", "audio/mpeg"},
            {"org.gnome.Totem", "vlc", "org.kde.dragonplayer", "parole"},
            {"AudioVideo", "Player"},
            {"totem", "vlc", "dragon", "parole", "mpv"},
            {},
            "Videos, VLC or Dragon Player",
            {}};
  case TDesktopTool::Terminal:
    return {
        {},
        {"org.gnome.Terminal", "org.gnome.Console", "org.kde.konsole", "xfce4-terminal", "xterm"},
        {"TerminalEmulator"},
        {"x-terminal-emulator", "gnome-terminal", "kgx", "konsole", "xfce4-terminal", "xterm"},
        {},
        "GNOME Terminal, Konsole or xterm",
        {}};
  // The settings panels of the desktops open on their page through their
  // program's arguments.
  case TDesktopTool::DisplaySettings:
    // On PATH, "gnome-control-center display" becomes the program gnome-control-center with the
    // argument display.
    return {{},
            {"gnome-display-panel", "kcm_kscreen", "xfce-display-settings",
             "org.xfce.xfce4-display-settings", "arandr", "lxrandr"},
            {},
            {"gnome-control-center display", "systemsettings kcm_kscreen", "xfce4-display-settings",
             "arandr", "lxrandr"},
            {},
            "GNOME Settings, Xfce Display Settings or ARandR",
            {}};
  case TDesktopTool::VolumeControl:
    return {{},
            {"pavucontrol", "org.pulseaudio.pavucontrol", "gnome-sound-panel", "kcm_pulseaudio",
             "pavucontrol-qt", "mate-volume-control"},
            {},
            {"pavucontrol", "gnome-control-center sound", "pavucontrol-qt",
             "systemsettings kcm_pulseaudio", "mate-volume-control"},
            {},
            "PulseAudio Volume Control or GNOME Settings",
            {}};
  case TDesktopTool::AddRemovePrograms:
    return {{},
            {"org.gnome.Software", "gnome-software", "org.kde.discover", "synaptic", "mintinstall"},
            {"PackageManager"},
            {"gnome-software", "plasma-discover", "synaptic-pkexec"},
            {},
            "GNOME Software, Discover or Synaptic",
            {}};
  // Any program that takes telephone addresses serves, whatever its category.
  case TDesktopTool::PhoneDialer:
    // With no categories, the category pass accepts any entry whose MIME types include
    // x-scheme-handler/tel.
    return {{"x-scheme-handler/tel"},
            {"org.gnome.Calls", "org.kde.kdeconnect.handler", "linphone"},
            {},
            {"gnome-calls", "kdeconnect-handler", "linphone"},
            {},
            "GNOME Calls or KDE Connect",
            {}};
  case TDesktopTool::RunDialog:
    // The suggestions name terminals because FindDesktopTool falls back to the Terminal tool for
    // this one.
    return {{},
            {"org.kde.krunner", "xfce4-run", "gmrun"},
            {},
            {"krunner", "xfce4-appfinder --collapsed", "gmrun"},
            {},
            "KRunner, Xfce Application Finder, gmrun or a terminal such as GNOME Terminal, "
            "Konsole or xterm",
            {}};
  case TDesktopTool::SystemProperties:
    return {{},
            {"gnome-info-overview-panel", "gnome-about-panel", "gnome-system-panel",
             "org.kde.kinfocenter", "kinfocenter", "hardinfo", "hardinfo2"},
            {},
            {"gnome-control-center info-overview", "kinfocenter", "hardinfo", "hardinfo2"},
            {},
            "GNOME Settings, KInfoCenter or HardInfo",
            {}};
  }
  return {};
}

// The desktop's terminal, running `command` in its window; an empty command when
// there is no terminal. Each terminal has its own way of being given a command.
TToolCommand InTerminal(const TToolCommand &command, TProcessStarter &starter) {
  // For Terminal, FindDesktopTool passes forTerminal to CommandOf, so a terminal entry that itself
  // needs a terminal is refused rather than recursing back into InTerminal.
  TToolCommand terminal = FindDesktopTool(TDesktopTool::Terminal, starter);
  if (!terminal.Found())
    return {};
  const QString name = QFileInfo(terminal.Program).fileName();
  const QString marker =
      (name == QLatin1String("gnome-terminal") || name == QLatin1String("kgx") ||
       name == QLatin1String("ptyxis"))
          ? QStringLiteral("--")
      : (name == QLatin1String("xfce4-terminal") || name == QLatin1String("mate-terminal") ||
         name == QLatin1String("terminator") || name == QLatin1String("tilix"))
          ? QStringLiteral("-x")
          : QStringLiteral("-e");
  // The terminal's own arguments stay first, then the marker, the program and its arguments. For
  // example, xterm running gedit gives "xterm -e gedit"; an unlisted terminal gets -e.
  terminal.Arguments << marker << command.Program << command.Arguments;
  return terminal;
}

TToolCommand CommandOf(const TEntry &entry, const QStringList &extra, TProcessStarter &starter,
                       bool forTerminal) {
  // An absolute TryExec must be executable, and a bare name must be found on PATH by the starter;
  // failing either rules the entry out.
  if (!entry.TryExec.isEmpty() &&
      (QFileInfo(entry.TryExec).isAbsolute() ? !QFileInfo(entry.TryExec).isExecutable()
                                             : starter.FindExecutable(entry.TryExec).isEmpty()))
    return {};
  QStringList words = SplitExecLine(entry.Exec);
  if (words.isEmpty())
    return {};
  QString program = words.takeFirst();
  // A relative name is looked up on PATH, and an absolute one is kept only when executable; either
  // way an empty program means no command.
  if (!QFileInfo(program).isAbsolute())
    program = starter.FindExecutable(program);
  else if (!QFileInfo(program).isExecutable())
    program.clear();
  if (program.isEmpty())
    return {};
  // Started on its own, a terminal program ends at once and shows nothing.
  if (entry.Terminal)
    return forTerminal ? TToolCommand{} : InTerminal({program, words + extra}, starter);
  // The recipe's extra arguments follow the Exec line's own words.
  return {program, words + extra};
}

} // namespace

// Splits at unquoted whitespace. Inside double quotes, whitespace is kept and a backslash takes
// the next character as it is. "any" records that a word has begun, so "" yields an empty word
// while runs of spaces yield none. For example, "gedit --new-window %U" gives gedit and
// --new-window.
QStringList SplitExecLine(const QString &exec) {
  QStringList words;
  QString word;
  bool quoted = false, any = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (quoted) {
      if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
        word += exec[++i];
      } else if (c == QLatin1Char('"')) {
        quoted = false;
      } else {
        word += c;
      }
      continue;
    }
    if (c == QLatin1Char('"')) {
      // An opening quote counts as a begun word even if the quotes end up empty.
      quoted = any = true;
    } else if (c.isSpace()) {
      if (any)
        words << word;
      word.clear();
      any = false;
    } else if (c == QLatin1Char('%') && i + 1 < exec.size()) {
      // Field codes stand for files and URLs the program is not given here.
      if (exec[++i] == QLatin1Char('%')) {
        word += QLatin1Char('%');
        any = true;
      }
    } else {
      word += c;
      any = true;
    }
  }
  if (any)
    words << word;
  return words;
}

TToolCommand FindDesktopTool(TDesktopTool tool, TProcessStarter &starter) {
  const bool forTerminal = tool == TDesktopTool::Terminal;
  const TToolSearch search = SearchFor(tool);
  // The system's chosen terminal comes before any other.
  if (tool == TDesktopTool::Terminal)
    if (const QString chosen = starter.FindExecutable(QStringLiteral("x-terminal-emulator"));
        !chosen.isEmpty())
      return {chosen, {}};
  const QList<TEntry> entries = InstalledEntries();
  // Accepts ids with or without ".desktop", since mimeapps.list gives them with it and KnownIds
  // without. The pointer is into entries, which outlives every use below.
  auto byId = [&](const QString &id) -> const TEntry * {
    const QString file = id.endsWith(QLatin1String(".desktop")) ? id : id + ".desktop";
    for (const TEntry &entry : entries)
      if (entry.Id == file)
        return &entry;
    return nullptr;
  };
  // Types are tried in recipe order and each type's defaults in file order; a default naming an
  // uninstalled or unusable entry is passed over.
  for (const QString &type : search.MimeTypes) {
    for (const QString &id : DefaultsFor(type))
      if (const TEntry *entry = byId(id))
        if (TToolCommand command = CommandOf(*entry, search.Arguments, starter, forTerminal);
            command.Found())
          return command;
  }
  for (const QString &id : search.KnownIds)
    if (const TEntry *entry = byId(id))
      if (TToolCommand command = CommandOf(*entry, search.Arguments, starter, forTerminal);
          command.Found())
        return command;
  // Entries are tried in InstalledEntries order. An entry qualifies by having every listed
  // category and none of NotCategories; when no categories are listed, it qualifies by opening the
  // recipe's first MIME type. For example, Paintbrush needs Graphics and RasterGraphics and
  // rejects a Viewer.
  if (!search.Categories.isEmpty() || !search.MimeTypes.isEmpty()) {
    for (const TEntry &entry : entries) {
      const bool excluded =
          std::any_of(search.NotCategories.begin(), search.NotCategories.end(),
                      [&](const QString &c) { return entry.Categories.contains(c); });
      const bool inCategories =
          !excluded && !search.Categories.isEmpty() &&
          std::all_of(search.Categories.begin(), search.Categories.end(),
                      [&](const QString &c) { return entry.Categories.contains(c); });
      const bool opensType =
          !search.MimeTypes.isEmpty() && entry.MimeTypes.contains(search.MimeTypes.first());
      if (inCategories || (search.Categories.isEmpty() && opensType))
        if (TToolCommand command = CommandOf(entry, search.Arguments, starter, forTerminal);
            command.Found())
          return command;
    }
  }
  // The first word is looked up on PATH, and the rest, split at single spaces, come before the
  // recipe's arguments. "xfce4-appfinder --collapsed" gives the found path with --collapsed. These
  // programs are never wrapped in a terminal.
  for (const QString &line : search.Programs) {
    QStringList words = line.split(QLatin1Char(' '));
    if (const QString program = starter.FindExecutable(words.takeFirst()); !program.isEmpty())
      return {program, words + search.Arguments};
  }
  // Where the desktop has no run dialog (GNOME's lives inside its shell), a
  // terminal runs what the user types.
  if (tool == TDesktopTool::RunDialog)
    return FindDesktopTool(TDesktopTool::Terminal, starter);
  return {};
}

QString DesktopToolSuggestions(TDesktopTool tool) {
  return SearchFor(tool).Suggestions;
}

// True when a mimeapps.list default for "x-scheme-handler/<scheme>" names an installed entry, or
// else when any installed entry lists that type. No executable is checked, and ids are compared
// exactly, with ".desktop".
bool HasSchemeHandler(const QString &scheme) {
  const QString type = QStringLiteral("x-scheme-handler/") + scheme;
  const QList<TEntry> entries = InstalledEntries();
  for (const QString &id : DefaultsFor(type))
    for (const TEntry &entry : entries)
      if (entry.Id == id)
        return true;
  return std::any_of(entries.begin(), entries.end(),
                     [&](const TEntry &entry) { return entry.MimeTypes.contains(type); });
}
