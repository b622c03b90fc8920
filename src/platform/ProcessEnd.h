#pragma once

#include <exception>
#include <functional>
#include <vector>

// Ending the process by code. The program registers its tear-down duties (remove
// the tray icon, close the quotations file, free the astronomy library ...);
// End runs them, newest first, each once, and ends the process with the code.
// A test installs TTestProcessEnd, whose End throws EProcessEnded instead of
// ending, so the test sees the code and the duties that ran.
class TProcessEnd {
public:
  using TDuty = std::function<void()>;
  virtual ~TProcessEnd() = default;

  // Returns a ticket for RemoveTearDown.
  int AddTearDown(TDuty duty);
  void RemoveTearDown(int ticket);

  // Runs the duties (an exception from one does not stop the others), then ends.
  [[noreturn]] void End(int code);

protected:
  // Flushes the standard streams and ends the process at once.
  [[noreturn]] virtual void Exit(int code);

private:
  std::vector<std::pair<int, TDuty>> Duties;
  int NextTicket = 1;
};

struct EProcessEnded : std::exception {
  explicit EProcessEnded(int code) : Code(code) {}
  const char *what() const noexcept override { return "process ended"; }
  int Code;
};

class TTestProcessEnd : public TProcessEnd {
protected:
  [[noreturn]] void Exit(int code) override { throw EProcessEnded(code); }
};

// The seam in use (the real one unless a test set another), and the one to use
// from now on (nullptr: the real one). The caller keeps ownership.
TProcessEnd &CurrentProcessEnd();
void SetProcessEnd(TProcessEnd *end);
