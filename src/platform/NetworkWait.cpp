/*
 * Counts the TNetworkWait objects that are alive; NetworkWaitRunning is true while any exists.
 */
#include "platform/NetworkWait.h"

namespace {
int WaitsRunning = 0;
} // namespace

TNetworkWait::TNetworkWait() {
  ++WaitsRunning;
}

TNetworkWait::~TNetworkWait() {
  --WaitsRunning;
}

bool NetworkWaitRunning() {
  return WaitsRunning > 0;
}
