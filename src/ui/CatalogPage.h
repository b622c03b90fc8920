#pragma once

#include <QImage>
#include <QString>

class QLabel;
class TForm1;

// The Nature Pack page: the pack's title line, its sample picture and the
// picture of the page. The window owns one (TForm1::Catalog()) and makes its
// controls with the other pages; the picture-pack choice and the loading of the
// pictures stay with the window's pictures code, which hands the page what to
// show. Only the sources that use the page include this header.
class TCatalogPage {
public:
  explicit TCatalogPage(TForm1 &form);
  TCatalogPage(const TCatalogPage &) = delete;
  TCatalogPage &operator=(const TCatalogPage &) = delete;

  // Makes the page's controls on the window's page (CatalogPageBuild.cpp).
  void BuildCatalogPage();

  // The pack's title line ("Nature 1" and the like).
  void SetPackCaption(const QString &caption);
  QString PackCaption() const;
  // The pack's sample picture: shown at once, or read from the program folder
  // (a Windows-style name under it) when the window's pictures are loaded.
  void ShowPackSample(const QImage &picture);
  void ShowPackSampleLater(const QString &relativeName);
  // The page's own picture, read as the pack's sample is.
  void ShowPictureLater(const QString &relativeName);

  // What the page shows: its sample picture and its own picture (null before
  // either is shown).
  QImage ShownPackSample() const;
  QImage ShownPicture() const;

private:
  TForm1 &Form;
  QLabel *fxLabel14 = nullptr, *CatalogImg = nullptr, *PlusImage = nullptr;
};
