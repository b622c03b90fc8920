#pragma once

#include "organiser/AlarmDialogs.h"

// The real dialog with captioned buttons, installed by the start-up: the kind's
// icon and title ("Information", "Warning", "Error", "Confirm"), the text, and
// the buttons in order with their captions. The default button (Enter) is OK,
// else Yes, else Retry; Escape answers Cancel, else No, else OK, and nothing when
// the set has none of them; closing the box by its title bar answers Cancel (2).
class TCaptionedDialogWindows : public TCaptionedDialogs {
public:
  int Show(const TCaptionedMessage &message) override;
};
