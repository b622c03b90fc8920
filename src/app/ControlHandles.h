#pragma once

class QWidget;

// Gives up the window-system handles of a control and of the controls on it, which
// the window system makes again when the control is next shown; nothing when no
// control is given. The child controls of this toolkit draw inside their window
// and hold no handle of their own, so there is nothing to give up: the call marks
// the places (the page change, the end of the start-up) where the pages not shown
// may let go of what they hold.
void ReleaseControlHandle(QWidget *control);
