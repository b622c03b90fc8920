#pragma once

#include <QString>

#include <stdexcept>

// An error of the program's own, with the message the user is shown. One that no
// code catches reaches the application's handler, which shows it and ends the
// program.
class EAppError : public std::runtime_error {
public:
  explicit EAppError(const QString &message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};
