// The Reports page's selection routines in their least form: each makes its report
// the chosen one. The Reports page replaces these bodies with its own when the
// report layouts are built.
#include "app/PagesF.h"

void TForm1::SpeedButton28Click() {
  FavouriteReport = 1;
}
void TForm1::SpeedButton34Click() {
  FavouriteReport = 2;
}
void TForm1::SpeedButton52Click() {
  FavouriteReport = 3;
}
void TForm1::SpeedButton35Click() {
  FavouriteReport = 4;
}
void TForm1::SpeedButton36Click() {
  FavouriteReport = 5;
}
void TForm1::SpeedButton21Click() {
  FavouriteReport = 6;
}
void TForm1::SpeedButton61Click() {
  FavouriteReport = 7;
}
void TForm1::SpeedButton43Click() {
  FavouriteReport = 8;
}
void TForm1::SpeedButton12Click() {
  FavouriteReport = 9;
}
void TForm1::SpeedButton4Click() {
  FavouriteReport = 10;
}
void TForm1::SpeedButton63Click() {
  FavouriteReport = 11;
}
void TForm1::SpeedButton66Click() {
  FavouriteReport = 13;
}
void TForm1::SpeedButton3Click() {
  FavouriteReport = 14;
}
void TForm1::SpeedButton10Click() {
  FavouriteReport = 16;
}
void TForm1::SpeedButton11Click() {
  FavouriteReport = 17;
}
void TForm1::SpeedButton64Click() {
  FavouriteReport = 18;
}
void TForm1::SpeedButton20Click() {
  FavouriteReport = 19;
}
void TForm1::SpeedButton55Click() {
  FavouriteReport = 20;
}
void TForm1::SpeedButton19Click() {
  FavouriteReport = 21;
}
void TForm1::SpeedButton22Click() {
  FavouriteReport = 22;
}
void TForm1::SpeedButton24Click() {
  FavouriteReport = 23;
}
