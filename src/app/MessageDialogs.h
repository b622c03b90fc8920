#pragma once

#include "platform/Dialogs.h"

// The real message boxes (QMessageBox), installed by the start-up.
class TMessageBoxDialogs : public TDialogs {
public:
  TMsgResult Show(const TMessage &message) override;
  bool InputQuery(const QString &caption, const QString &prompt, QString &value) override;
  bool SelectFolder(const QString &caption, QString &folder) override;
  bool SaveFileName(const QString &caption, const QString &filter, QString &file) override;
  bool ChooseColour(QColor &colour) override;
  bool OpenFileName(const QString &caption, const QString &folder, const QString &filter,
                    QString &file) override;
};
