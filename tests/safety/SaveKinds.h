#pragma once

// Each kind of single-file save the program makes, driven through the program's
// own save routine, with a version number written into the content. The disk-full
// test and the kill test's helper process share this table.

#include <QByteArray>
#include <QString>

#include <vector>

struct TSaveKind {
  const char *Name;
  // The file the save replaces, relative to the program folder ('/'-separated,
  // spelled as shipped).
  const char *File;
  // Saves version g (1, 2, ...) of the file into the program folder; true when
  // the save reported success. Every version's bytes depend on g alone (the same
  // width for every g), never on the versions saved before.
  bool (*Save)(const QString &programFolder, int g);
};

const std::vector<TSaveKind> &SaveKinds();
const TSaveKind *FindSaveKind(const QString &name);

// Copies into folder the parts of the shipped program folder the saves need.
bool CopySaveKindParts(const QString &folder);
