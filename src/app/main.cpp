/*
 * Starts the program: main passes its arguments to RunStartUp and returns its result as the exit
 * status.
 */
#include "app/StartUp.h"

int main(int argc, char *argv[]) {
  return RunStartUp(argc, argv);
}
