#pragma once

#include <QApplication>

#include <functional>

// The application object. An exception that no code catches and that reaches the
// event loop is handed to OnException (the main window installs AppException);
// before a handler is installed it is shown in an error box and the program ends
// with exit code 1.
class TApplication : public QApplication {
public:
  TApplication(int &argc, char **argv);
  bool notify(QObject *receiver, QEvent *event) override;

  std::function<void(const QString &message)> OnException;

  // Runs the handler for a message (what notify does with a caught exception).
  void HandleException(const QString &message);
};
