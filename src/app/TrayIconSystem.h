#pragma once

#include "platform/Tray.h"

// The desktop's notification area through the toolkit's tray icon. Start-up
// installs one for the program's run (SetTray).
class TSystemTray : public TTray {
public:
  bool Available() const override;
  std::unique_ptr<TTrayIcon> CreateIcon() override;
};
