/*
 * Reads a form's saved window position and control values from the current user's registry into
 * the form's component list. Key picks the registry path, and TStoredValues reads one named value
 * from a subkey and converts it. Load then applies the position, then plain controls by kind, then
 * font dialogs. Values that are missing or are not numbers leave the form's fields as they were.
 */
#include "printing/preview/FormSettings.h"

#include "platform/Dialogs.h"
#include "platform/KeyStore.h"

// Linear search: with duplicate names the first component wins, and an unknown name gives nullptr.
TFormComponent *TSettingsForm::Find(const QString &name) {
  for (TFormComponent &c : Components)
    if (c.Name == name)
      return &c;
  return nullptr;
}

const TFormComponent *TSettingsForm::Find(const QString &name) const {
  for (const TFormComponent &c : Components)
    if (c.Name == name)
      return &c;
  return nullptr;
}

void TSettingsForm::SetChecked(TFormComponent &component, bool checked) {
  // Only checking a radio button touches other components: every other radio button with the same
  // Parent is unchecked, and radio buttons with an empty Parent count as one group. Unchecking
  // changes this component alone.
  if (checked && component.Kind == TComponentKind::RadioButton)
    for (TFormComponent &c : Components)
      if (&c != &component && c.Kind == TComponentKind::RadioButton && c.Parent == component.Parent)
        c.Checked = false;
  component.Checked = checked;
}

std::optional<int> StoredInteger(const QString &text) {
  bool ok = false;
  // Base 10 after trimming, so " -12 " gives -12, while "12a", an empty text and numbers beyond
  // int's range give nothing.
  const int value = text.trimmed().toInt(&ok, 10);
  if (!ok)
    return std::nullopt;
  return value;
}

QString TFormSettings::Key() const {
  if (!KeyName.isEmpty())
    return KeyName;
  // Without an owner the form-name part is empty, and the key ends in a backslash.
  return QStringLiteral("Software\\") + ApplicationTitle() + QLatin1Char('\\') +
         (Owner ? Owner->Name : QString());
}

namespace {

struct TStoredValues {
  const TKeyStore &Store;
  QString Key;
  std::optional<QString> Text(const QString &name) const {
    // A string value wins over a DWORD of the same name. A DWORD is read as signed, so 0xFFFFFFFF
    // becomes "-1", and Boolean treats any nonzero number as true.
    if (auto text = Store.ReadString(Key, name))
      return text;
    if (auto number = Store.ReadDWord(Key, name))
      return QString::number(static_cast<qint32>(*number));
    return std::nullopt;
  }
  void Integer(const QString &name, int &value) const {
    if (auto text = Text(name))
      if (auto number = StoredInteger(*text))
        value = *number;
  }
  void Boolean(const QString &name, bool &value) const {
    if (auto text = Text(name))
      if (auto number = StoredInteger(*text))
        value = *number != 0;
  }
};

} // namespace

void TFormSettings::Load() {
  if (!Owner || Owner->Designing)
    return;
  Owner->DesignedPosition = true;
  TKeyStore store(TRegRoot::CurrentUser);
  const QString key = Key();
  // A missing key is created, so on a first run the key exists but is empty, and every value below
  // falls back to the form's own.
  if (!store.KeyExists(key))
    store.CreateKey(key);
  if (SavePosition) {
    const TStoredValues position{store, key + QStringLiteral("\\Position")};
    position.Integer(QStringLiteral("Left"), Owner->Left);
    position.Integer(QStringLiteral("Top"), Owner->Top);
    position.Integer(QStringLiteral("Width"), Owner->Width);
    position.Integer(QStringLiteral("Height"), Owner->Height);
    // A missing WindowState reads as "Normal", and so does any unknown text, so the form's own
    // state is replaced even when nothing is stored.
    const QString state =
        position.Text(QStringLiteral("WindowState")).value_or(QStringLiteral("Normal"));
    if (state.compare(QLatin1String("MAXIMIZED"), Qt::CaseInsensitive) == 0)
      Owner->WindowState = TWindowState::Maximized;
    else if (state.compare(QLatin1String("MINIMIZED"), Qt::CaseInsensitive) == 0)
      Owner->WindowState = TWindowState::Minimized;
    else
      Owner->WindowState = TWindowState::Normal;
  }
  if (!LoadValues)
    return;
  const TStoredValues values{store, key + QStringLiteral("\\Values")};
  // With an empty RootControl this picks the components whose Owner is empty, which are those the
  // form owns.
  auto owned = [&](const TFormComponent &c) { return c.Owner == RootControl; };
  for (TFormComponent &c : Owner->Components) {
    if (!owned(c))
      continue;
    switch (c.Kind) {
    case TComponentKind::Edit:
    case TComponentKind::Memo:
      if (auto text = values.Text(c.Name))
        c.Text = *text;
      break;
    case TComponentKind::CheckBox:
    case TComponentKind::RadioButton: {
      bool checked = c.Checked;
      values.Boolean(c.Name, checked);
      // Only a change goes through SetChecked. A stored 1 on a radio button unchecks its siblings,
      // so among siblings that are all stored as 1, the last one in Components stays checked.
      if (checked != c.Checked)
        Owner->SetChecked(c, checked);
      break;
    }
    case TComponentKind::ListBox:
    case TComponentKind::ComboBox:
      values.Integer(c.Name, c.ItemIndex);
      break;
    default:
      break;
    }
  }
  for (TFormComponent &c : Owner->Components) {
    if (!owned(c) || c.Kind != TComponentKind::FontDialog)
      continue;
    TFontSpec &font = c.Font;
    // Each font is stored as several values named after the dialog, such as "FontDialog1_Name" or
    // "FontDialog1_Bold".
    if (auto name = values.Text(c.Name + QStringLiteral("_Name")))
      font.Name = *name;
    values.Integer(c.Name + QStringLiteral("_Size"), font.Size);
    // Integer reads into an int, so the colour goes through an int and is cast back.
    int color = static_cast<int>(font.Color);
    values.Integer(c.Name + QStringLiteral("_Color"), color);
    font.Color = static_cast<TColor>(color);
    values.Boolean(c.Name + QStringLiteral("_Bold"), font.Bold);
    values.Boolean(c.Name + QStringLiteral("_Italic"), font.Italic);
    values.Boolean(c.Name + QStringLiteral("_Underline"), font.Underline);
    values.Boolean(c.Name + QStringLiteral("_StrikeOut"), font.StrikeOut);
  }
}
