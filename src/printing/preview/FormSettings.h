#pragma once

// The form settings store: reads a form's position and its controls' values from
// the current user's registry, under "Software\<application title>\<form name>"
// unless a key name is given. The form is described by its components, so the
// store works on hidden forms that are never built as windows.

#include "printing/preview/PrevPrinter.h"

#include <QString>

#include <vector>

enum class TComponentKind {
  Edit,
  Memo,
  MaskEdit,
  CheckBox,
  RadioButton,
  ListBox,
  ComboBox,
  FontDialog,
  Other
};
enum class TWindowState { Normal, Minimized, Maximized };

struct TFormComponent {
  QString Name;
  TComponentKind Kind = TComponentKind::Other;
  QString Parent; // the control it sits in (radio groups select among siblings)
  QString Owner;  // the component that owns it; empty: the form
  int Tag = 0;
  QString Text;         // edits, memos, buttons' captions
  bool Checked = false; // check boxes and radio buttons
  int ItemIndex = -1;   // list and combo boxes
  TFontSpec Font;       // font dialogs
  bool Visible = true;
};

struct TSettingsForm {
  QString Name;
  bool Designing = false;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  TWindowState WindowState = TWindowState::Normal;
  bool DesignedPosition = false; // the platform leaves the stored position alone
  std::vector<TFormComponent> Components;

  TFormComponent *Find(const QString &name);
  const TFormComponent *Find(const QString &name) const;
  // Checks or unchecks a component; checking a radio button unchecks its siblings.
  void SetChecked(TFormComponent &component, bool checked);
};

class TFormSettings {
public:
  explicit TFormSettings(TSettingsForm *owner) : Owner(owner) {}
  bool SavePosition = true;
  bool LoadValues = false;
  QString KeyName;
  QString RootControl; // empty: the components the form owns
  // The key the settings are read from.
  QString Key() const;
  // Reads the stored position and values into the form. Missing values, and
  // integers that are not numbers, leave the form as it was.
  void Load();

private:
  TSettingsForm *Owner;
};

// A stored integer text: a decimal number with optional sign and surrounding
// spaces; nothing for anything else.
std::optional<int> StoredInteger(const QString &text);
