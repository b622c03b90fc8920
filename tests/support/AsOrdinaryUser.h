#pragma once

// Tests of what file permissions refuse. The super-user is refused nothing, and CI
// runs as root, so such a test begins with RUN_AS_AN_ORDINARY_USER(): as root it
// runs the same test again in a child of this test binary as the user nobody
// (setpriv) and takes the child's verdict; as any other user it simply goes on.

// True when the test has run in the child (its verdict is recorded, the caller
// returns); false when the caller is not root and runs the test itself.
bool RerunAsOrdinaryUser();

#define RUN_AS_AN_ORDINARY_USER()                                                                  \
  if (RerunAsOrdinaryUser())                                                                       \
  return
