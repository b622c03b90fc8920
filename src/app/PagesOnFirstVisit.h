#pragma once

#include <functional>

// The pages that nothing needs to read before the user visits them are made just
// before they are first shown (PageControlsBuild.cpp). Code outside such a page
// that reads its controls makes the page first; code that only writes them goes
// through WhenPageMade, which keeps the write until the page is made.
class TForm1;

// False only for a page whose controls are still to be made.
bool IsPageBuilt(const TForm1 &form, int page);
void EnsurePageBuilt(TForm1 &form, int page);
void EnsureAllPagesBuilt(TForm1 &form);
// Runs write at once when the page is made, else right after its controls are
// made, in the order asked. A write with a key (the control it writes) takes the
// place of the one still waiting with the same key.
void WhenPageMade(TForm1 &form, int page, std::function<void()> write, const void *key = nullptr);

// For tests that compare with the window as it was made before: every page made
// by the creation of the windows made from now on.
void MakeEveryPageAtStart(bool every);
