/*
 * Does nothing, as the toolkit's child controls hold no handle.
 */
#include "app/ControlHandles.h"

void ReleaseControlHandle(QWidget *) {}
