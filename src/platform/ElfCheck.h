#pragma once

#include <QByteArray>
#include <QString>

// Whether bytes are a complete shared object that this machine can load: the
// ELF magic, this machine's class (64 or 32 bits), byte order and processor, the
// shared-object type, and the program headers, the section headers and every
// loadable segment's file part lying inside the bytes. A file cut short passes
// none of this, so it is refused before the loader maps pages past its end
// (which ends the process with a bus error). False with why set to a short
// reason.
bool IsCompleteSharedObject(const QByteArray &bytes, QString &why);

// The same for a file on disk; a file that cannot be read fails.
bool IsCompleteSharedObjectFile(const QString &path, QString &why);
