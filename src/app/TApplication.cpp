/*
 * Catches exceptions that escape event delivery or a guarded slot and sends them to one handler,
 * while a process-end exception passes through untouched.
 */
#include "app/TApplication.h"

#include "app/GuardedSlot.h"
#include "app/Logs.h"
#include "platform/Dialogs.h"
#include "platform/ProcessEnd.h"

#include <exception>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const EProcessEnded &) {
    throw; // a test's end of the process, not an error
  } catch (const std::exception &e) {
    HandleException(QString::fromUtf8(e.what()));
  } catch (...) {
    HandleException(QStringLiteral("Unknown error"));
  }
  // A caught exception leaves the event reported as not handled.
  return false;
}

void TApplication::HandleException(const QString &message) {
  if (OnException) {
    OnException(message);
    // An installed handler decides alone; the fallback box and process end are skipped.
    return;
  }
  MessageDlg(ExceptionBoxText(message), TMsgKind::Error, TMsgButtons::Ok);
  CurrentProcessEnd().End(1);
}

void HandleSlotException(std::exception_ptr error) {
  auto *app = dynamic_cast<TApplication *>(QCoreApplication::instance());
  try {
    std::rethrow_exception(error);
  } catch (const EProcessEnded &) {
    throw;
  } catch (const std::exception &e) {
    // Without a TApplication there is no handler to call, so the exception propagates as rethrown.
    if (!app)
      throw;
    app->HandleException(QString::fromUtf8(e.what()));
  } catch (...) {
    if (!app)
      throw;
    app->HandleException(QStringLiteral("Unknown error"));
  }
}
