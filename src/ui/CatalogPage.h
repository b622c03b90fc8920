#pragma once

class TForm1;

// The Nature Pack page: its controls. The window owns one (TForm1::Catalog()) and
// makes its controls with the other pages; the picture-pack choice, the pack's
// sample picture and the loading of the page's pictures stay with the window's
// pictures code, which fills these controls. Only the sources that use the page
// include this header.
class TCatalogPage {
public:
  explicit TCatalogPage(TForm1 &form);
  TCatalogPage(const TCatalogPage &) = delete;
  TCatalogPage &operator=(const TCatalogPage &) = delete;

  // The window whose shared state the page reads and writes.
  TForm1 &Form;

  // Controls of the Nature Pack page (CatalogPageBuild.cpp): the pack's title
  // line, its sample picture and the picture of the page.
  void BuildCatalogPage();
  class QLabel *fxLabel14 = nullptr, *CatalogImg = nullptr, *PlusImage = nullptr;
};
