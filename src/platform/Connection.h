#pragma once

#include <QString>

// Whether the machine is online, and through what. The flag word keeps the
// meaning the program's callers know: 0x01 modem (here: a mobile connection),
// 0x02 LAN (any other link), 0x04 proxy (a system proxy is configured), 0x08
// modem busy.
enum : unsigned {
  kConnectionModem = 0x01,
  kConnectionLan = 0x02,
  kConnectionProxy = 0x04,
  kConnectionModemBusy = 0x08
};

// The kind text of a flag word: each of the four bits in the order 0x01 "Modem",
// 0x02 "LAN", 0x04 "Proxy", 0x08 "Modem Busy" overwrites the one before; no bit
// gives "".
QString ConnectionKindFromFlags(unsigned flags);

class TConnectionState {
public:
  virtual ~TConnectionState() = default;
  // True when the machine is connected, with the flag word filled in.
  virtual bool Connected(unsigned &flags) = 0;
};

// The desktop's network information where it has a backend, else any network
// interface other than the loopback that is up; a proxy from the environment's
// proxy variables. Asks nothing of the network itself.
class TSystemConnectionState : public TConnectionState {
public:
  bool Connected(unsigned &flags) override;
};

TConnectionState &CurrentConnectionState();
void SetConnectionState(TConnectionState *state);

// True when connected, with kind the text of the flag word; false with an empty
// kind otherwise.
bool InternetConnectionType(QString &kind);
