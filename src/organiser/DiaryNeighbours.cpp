// The diary store's start-up load in its least form: the diary store replaces this
// body with its own file when it is built. Until then the diary stays empty.
#include "app/PagesF.h"

void TForm1::LoadDiaryStore() {}
