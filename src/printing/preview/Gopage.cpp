/*
 * Builds the modal "Go to Page Number" dialog, a spin box starting at 1 with OK and Cancel. Ask
 * shows it unless a test hook answers instead.
 */
#include "printing/preview/Gopage.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>

namespace {
// Shared by every call of Ask; while it is set, no dialog is built.
std::function<bool(int, int &)> gAnswerer;
}

TGoPageForm::TGoPageForm(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GoPageForm"));
  setWindowTitle(QStringLiteral("Go to Page Number"));
  auto *column = new QVBoxLayout(this);
  column->addWidget(new QLabel(QStringLiteral("Page Number:"), this));
  PageNum = new QSpinBox(this);
  PageNum->setObjectName(QStringLiteral("PageNum"));
  PageNum->setMinimum(1);
  column->addWidget(PageNum);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  column->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool TGoPageForm::Ask(QWidget *parent, int maximum, int &value) {
  if (gAnswerer)
    return gAnswerer(maximum, value);
  TGoPageForm form(parent);
  // A maximum below 1 still allows page 1, and QSpinBox clamps the starting value into 1..maximum.
  form.PageNum->setMaximum(std::max(1, maximum));
  form.PageNum->setValue(value);
  // Cancel, or closing the dialog, leaves value unchanged.
  if (form.exec() != QDialog::Accepted)
    return false;
  value = form.PageNum->value();
  return true;
}

void TGoPageForm::SetAnswerer(std::function<bool(int, int &)> answerer) {
  gAnswerer = std::move(answerer);
}
