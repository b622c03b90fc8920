// The tool menus' side of the main timer: the items shown or hidden by screen
// height and system, and the "Prevent Screen Saver" marks. Only the items the
// menus hold so far are set; the others follow when their menus are built.
#include "app/PagesF.h"
#include "tools/ToolMenus.h"

#include "app/MainTimerLogic.h"

#include <QAction>

namespace {
void Show(const std::optional<bool> &shown, std::initializer_list<QAction *> items) {
  if (!shown)
    return;
  for (QAction *item : items)
    if (item && item->isVisible() != *shown)
      item->setVisible(*shown);
}
} // namespace

void TToolMenus::ApplyToolMenuVisibility(const TToolMenuVisibility &v) {
  Show(v.SystemRestoreAndBackup, {SystemRestore1, Backup1});
  Show(v.SecurityAndConfig, {SecuritySettings1, MicrosoftConfiguration1});
  Show(v.ScandiskAndConfig32, {Scandisk1, Scandisk2, MicrosoftConfig321, MicrosoftConfig322});
  Show(v.HibernateComputer, {HibernateComputer1});
}

bool TToolMenus::PreventScreenSaverMarked() const {
  return PreventScreenSaverMarks;
}

void TToolMenus::MarkPreventScreenSaver(bool marked) {
  PreventScreenSaverMarks = marked;
  for (QAction *item : {PreventScreenSaver1, PreventScreenSaver2})
    if (item)
      item->setChecked(marked);
}
