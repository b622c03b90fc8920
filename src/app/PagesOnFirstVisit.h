#pragma once

// The pages that nothing reads or writes before the user visits them are made
// just before they are first shown (PageControlsBuild.cpp). Code outside such a
// page that reads or writes its controls makes the page first.
class TForm1;

// False only for a page whose controls are still to be made.
bool IsPageBuilt(const TForm1 &form, int page);
void EnsurePageBuilt(TForm1 &form, int page);
void EnsureAllPagesBuilt(TForm1 &form);
