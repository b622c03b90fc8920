#pragma once

// The astronomy library as the window tests load it: once per test program, from
// the build's folder of binaries.

#include "app/AstroLibrary.h"

#include <QString>
#include <gtest/gtest.h>

// Loads the library unless it is loaded already; a failure says why.
inline ::testing::AssertionResult AstroLibraryLoaded() {
  const QString library =
      qEnvironmentVariable("VELTRANO_BIN_DIR") + "/" + QString::fromLatin1(kAstroLibraryFile);
  if (AstroLibHandle().IsLoaded() || AstroLibHandle().Load(library))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << AstroLibHandle().ErrorString().toStdString();
}
