// The start-up's hard-disk backup in its least form: the file operations window
// (TForm5) replaces this body when it is built: made when first needed, "Backup
// Data to Hard Disk" (Restore6) chosen and "Execute" (Button2Click) run unseen.
#include "app/PagesF.h"

void TForm1::BackupDataAtStartup() {}
