#pragma once

// What the start computes only for pages not on show waits for the window's first
// frame (TForm1::AfterFirstFrame). For tests that compare with the start as it
// was made before: that work run at once by the creations from now on.
void RunStartWorkAtOnce(bool atOnce);
