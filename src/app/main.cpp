#include "app/PagesF.h"

#include <QApplication>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  TForm1 form;
  Form1 = &form;
  form.show();
  return app.exec();
}
