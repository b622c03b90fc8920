// The Sundial globe's region views and its 2D/3D switch in their least form: the
// globe pages replace these bodies with their own when the views are built. Until
// then the globe keeps the projection the start-up gave it.
#include "app/PagesF.h"

void TForm1::Europe1Click() {}
void TForm1::USA1Click() {}
void TForm1::Australasia1Click() {}
void TForm1::Asia1Click() {}
void TForm1::MiddleEast1Click() {}
void TForm1::Africa1Click() {}
void TForm1::SouthAmerica1Click() {}
void TForm1::AtlanticOcean1Click() {}
void TForm1::IndianOcean1Click() {}
void TForm1::CentralEurope1Click() {}
void TForm1::ToolButton22Click() {}
