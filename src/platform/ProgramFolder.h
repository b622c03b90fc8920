#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Where the program and its per-user files live. Every folder returned ends in '/'.

// The running executable's full path and its folder.
QString ExecutablePath();
QString ExecutableFolder();

// $XDG_CONFIG_HOME/Veltrano/ (default ~/.config/Veltrano/): the key store.
QString ConfigFolder();
// $XDG_DATA_HOME/Veltrano/ (default ~/.local/share/Veltrano/): the per-user copy of
// the program folder and the Windows folder.
QString DataHomeFolder();

// The shipped program folder: the executable's folder, unless a test pointed it
// elsewhere. It holds the program (the executable, the astronomy library) and the
// original of the program folder, and is never written.
QString ShippedFolder();
// An empty folder goes back to the executable's folder.
void SetShippedFolder(const QString &folder);

// The program folder the program runs on: the folder part of the key store's
// "Path" value under "Software\Veltrano" (local machine) when that value is set,
// not empty and names a folder other than the shipped one (a test's folder, or a
// user's who moved it) that does not exist yet, is empty (the running program's
// lock files aside: see TSingleInstance) or holds a program
// folder (a QZ600.INI, its name matched in any case, the manifest of a copy the
// program made, or the program's own layout: see HoldsProgramLayout), else the
// per-user copy DataHomeFolder(). Writes nothing.
QString ComputeProgramFolder();

// True when "Path" names the program folder (set, not empty, not the shipped
// folder). The steps that write "Path" leave such a value as it stands.
bool ProgramPathIsSet();

// The folder that "Path" names when it is refused: one that exists and is
// neither empty nor a program folder (no QZ600.INI, manifest of the program's
// copy or layout of the program's in it). The program then runs on the per-user
// copy and copies nothing there. Empty when "Path" is unset, names the shipped
// folder, or is taken.
QString RefusedProgramPath();

struct TUserCopyResult;
// ComputeProgramFolder, after making the folder or bringing it up to date from
// the shipped folder (see platform/UserCopy.h). Full paths of the files that could
// not be written go to unwritten when given, the whole result of the update to
// copied when given; the folder is returned either way.
QString PrepareProgramFolder(QStringList *unwritten = nullptr, TUserCopyResult *copied = nullptr);

// Begins PrepareProgramFolder's copying on a thread of its own, so that the files
// are copied while the window is being built (a first start copies some 600):
// PrepareProgramFolder then waits for it and takes its result, when the program
// folder and the shipped folder are still the ones it began with; otherwise it
// does the work itself. Nothing may read or write the program folder between
// the two. The destructor, and an ending of the process by code, wait for the
// copy, which is never left running.
class TEarlyProgramFolder {
public:
  TEarlyProgramFolder();
  TEarlyProgramFolder(const TEarlyProgramFolder &) = delete;
  TEarlyProgramFolder &operator=(const TEarlyProgramFolder &) = delete;
  ~TEarlyProgramFolder();

  struct TWork; // the copy's thread and its result

private:
  std::shared_ptr<TWork> Work;
  int TearDownTicket = 0;
};

// The value that "Path" is written with: the program folder plus the executable's
// file name.
QString ProgramPathValue(const QString &programFolder);

// The per-user stand-in for the Windows folder (DataHomeFolder() + "Windows/"). On
// first need it is created and seeded from the program folder's "Windows" folder
// when that exists. Returns the folder even when it could not be created.
QString WindowsFolder(const QString &programFolder);
