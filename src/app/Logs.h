#pragma once

#include <QDateTime>
#include <QString>

// The error log "DIAGNOSTICS\QZERRLOG.TXT" and the run log
// "Diagnostics\QZRUNLOG.TXT" in the program folder. The program never creates the
// folder: when it is missing, a line is lost and no message says so.

// A moment as the logs write it: "dd/mm/yyyy hh:mm:ss", the time left out when it
// is exactly midnight.
QString LogDateTimeText(const QDateTime &moment);

// Appends the line and CR LF (Windows-1252) to the file, creating the file (not its
// folder) when missing. False when the line is not in the log: its folder is
// missing, or the file could not be written (the log keeps what it held).
bool AppendLogLine(const QString &path, const QString &line);

// For an end of the program, which no one may be there to see: the line goes to
// standard error and to the log, and standard error says when the log could not
// take it. The result is AppendLogLine's.
bool LogLineAndPrint(const QString &path, const QString &line);

QString ErrorLogPath(const QString &programFolder);
QString RunLogPath(const QString &programFolder);

// Nothing unless enabled. Checkpoint 0, or no run log yet, starts the log afresh
// (replacing an old one) with the moment and an empty line; then the checkpoint
// as a decimal line.
void AppendRunLog(const QString &programFolder, bool enabled, int checkpoint, const QDateTime &now);

// The texts of the fatal reports.
QString MissingFileMessage(
    const QString &fileName); // "Veltrano file missing! \r\r<name>\r\rPlease re-install Veltrano."
QString MissingSaxbrinFileMessage(
    const QString &fileName); // one CR after the first line; "... the Veltrano Saxbrin."
QString MissingFileLogLine(const QDateTime &now,
                           const QString &fileName); // "Last Program Termination: <moment>, <name>"
// An exception's message as the error box shows it: with a full stop at its end.
QString ExceptionBoxText(const QString &message);
