#pragma once

// The one count of the waits that the window is served through while they last:
// a download, a time server's answer, the time service's. The ticks go on inside
// such a wait, so nothing that waits so may start inside another: what would is
// refused, or put off until the wait has ended.
class TNetworkWait {
public:
  TNetworkWait();
  ~TNetworkWait();
  TNetworkWait(const TNetworkWait &) = delete;
  TNetworkWait &operator=(const TNetworkWait &) = delete;
};

// True while a download or any other TNetworkWait runs. Read on the window's
// thread, where every such wait runs.
bool NetworkWaitRunning();
