/*
 * Keeps tear-down duties in a ticketed list, which End runs newest first before Exit. It also
 * picks the installed or the static real ending.
 */
#include "platform/ProcessEnd.h"

#include <cstdio>
#include <cstdlib>

namespace {
TProcessEnd gReal;
TProcessEnd *gCurrent = nullptr;
} // namespace

int TProcessEnd::AddTearDown(TDuty duty) {
  Duties.emplace_back(NextTicket, std::move(duty));
  return NextTicket++;
}

void TProcessEnd::RemoveTearDown(int ticket) {
  std::erase_if(Duties, [ticket](const auto &d) { return d.first == ticket; });
}

void TProcessEnd::End(int code) {
  std::vector<std::pair<int, TDuty>> duties;
  // Swapped out first, so a duty that adds or removes duties, or calls End again, cannot disturb
  // this loop or run a duty twice.
  duties.swap(Duties);
  for (auto it = duties.rbegin(); it != duties.rend(); ++it) {
    try {
      if (it->second)
        it->second();
    } catch (...) {
    }
  }
  Exit(code);
  std::abort(); // an Exit that returned would break the promise of End
}

void TProcessEnd::Exit(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}

TProcessEnd &CurrentProcessEnd() {
  return gCurrent ? *gCurrent : gReal;
}

void SetProcessEnd(TProcessEnd *end) {
  gCurrent = end;
}
