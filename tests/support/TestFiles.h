#pragma once

// Whole files for tests: what a test reads back after the program wrote it, and
// what it puts in place before the program reads it.

#include <QByteArray>
#include <QString>

// The whole file, or an empty array when it cannot be read (a missing file, a
// folder).
QByteArray ReadAll(const QString &path);
// The same, or ifMissing when it cannot be read: for a test that must tell a
// missing file from an empty one.
QByteArray ReadAll(const QString &path, const QByteArray &ifMissing);

// Writes the whole file, making its folder first. False, with the test's failure
// recorded, when it could not be written whole.
bool WriteAll(const QString &path, const QByteArray &bytes);
