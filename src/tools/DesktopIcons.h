#pragma once

#include <QPoint>
#include <QString>

#include <memory>

// The desktop icon position saver: one stored set of icon positions per screen
// resolution in the key store, shared in layout with a separate desktop-icon
// tool. Under the current user, key "Software\Dovrel\Desktop Icon Position Saver
// <w>x<h>"; one REG_BINARY value per icon, named by its caption (at most 254
// characters), 8 bytes: x then y, each a little-endian signed 32-bit integer.

// The desktop's list of icons, as the saver reads and moves them.
class TDesktopIconList {
public:
  virtual ~TDesktopIconList() = default;
  virtual int Count() const = 0;
  virtual QString Caption(int Index) const = 0;
  virtual QPoint Position(int Index) const = 0;
  // The first icon with exactly this caption, or -1.
  virtual int Find(const QString &Caption) const {
    for (int i = 0; i < Count(); ++i)
      if (this->Caption(i) == Caption)
        return i;
    return -1;
  }
  // Moves an icon; the request carries x and y as 16-bit values in one 32-bit
  // number (x low, y high), as PackIconPosition makes it.
  virtual void Move(int Index, quint32 PackedPosition) = 0;
  // Why the last move could not be stored where the desktop keeps its icons'
  // places (its file, named, and the reason); empty when it was.
  virtual QString MoveFailure() const { return {}; }
  virtual bool AutoArrange() const = 0;
  virtual void SetAutoArrange(bool On) = 0;
};

// The desktop's icon list, or nullptr when this desktop keeps none where a program
// can reach it. Xfce's desktop keeps its icons' places in files, which this reads
// and rewrites; GNOME's desktop icons keep theirs in the desktop folder's file
// metadata; other desktops give nullptr.
std::unique_ptr<TDesktopIconList> FindDesktopIconList();

// The icons of one of Xfce's icon files ("icons.screen<n>-<w>x<h>.rc"); a move
// rewrites the file whole (and asks the desktop to read it again once the list
// goes).
std::unique_ptr<TDesktopIconList> XfceDesktopIconList(const QString &file);

class TFileMetadata;
// The icons of folder (the desktop folder) that have a place in their metadata,
// or nullptr when the folder cannot carry metadata or no icon has a place.
std::unique_ptr<TDesktopIconList> GnomeDesktopIconList(const QString &folder,
                                                       TFileMetadata &metadata);

// x in the low 16 bits, y in the high 16: positions beyond 16 bits wrap.
quint32 PackIconPosition(qint32 X, qint32 Y);

// The key that a resolution saves to (exact sizes of the table only) and the one
// it restores from (some widths stand for every height); "" when there is none.
QString SaveIconKey(int Width, int Height);
QString RestoreIconKey(int Width, int Height);

// Stores every icon's position under the resolution's key, the key's old values
// removed first, all in one save of the key store. Returns the number of icons
// (also when the resolution has no key and nothing was stored); Stored, when
// given, says whether the set reached the store.
int SaveIconPositions(const TDesktopIconList &List, int Width, int Height, bool *Stored = nullptr);

// The screen sizes that have a key to save to, for the user: "640x480, ... and
// 1600x1200".
QString SavingResolutionsText();

struct TSaveDesktopResult {
  bool Saved = false;
  QString Message; // what "Save Desktop" tells the user
};
// "Save Desktop" on a screen of Width x Height: stores the set and says how many
// positions were saved, or says that nothing was saved and why (a screen size
// without a key, a key store that could not be written); never a count of
// positions that were not stored.
TSaveDesktopResult SaveDesktopIcons(const TDesktopIconList &List, int Width, int Height);
// Moves each icon named in the resolution's stored set back to its place, with
// automatic arrangement off meanwhile. Values of another type or size are
// skipped; a move that the desktop's file could not take is told in a box
// naming the file and why. False, after the "Unable to find previously stored desktop icon
// positions for this resolution!" box, when there is no stored set.
bool RestoreIconPositions(TDesktopIconList &List, int Width, int Height);
