// The kill test's helper process: saves one kind of file in a loop, versions
// first, first + 1, ..., and prints "s<version>" as each save starts and the
// version alone once its save has returned success, until it is killed.
//   veltrano_save_loop <kind> <program folder> <first version>
#include "SaveKinds.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4)
    return 2;
  const TSaveKind *kind = FindSaveKind(QString::fromLocal8Bit(argv[1]));
  if (!kind)
    return 2;
  const QString folder = QString::fromLocal8Bit(argv[2]);
  std::printf("ready\n");
  std::fflush(stdout);
  for (int g = std::atoi(argv[3]);; ++g) {
    std::printf("s%d\n", g);
    std::fflush(stdout);
    if (!kind->Save(folder, g)) {
      std::fprintf(stderr, "save %d of %s failed\n", g, kind->Name);
      return 1;
    }
    std::printf("%d\n", g);
    std::fflush(stdout);
  }
}
