// The body of a shared object that the search-path test reads; what matters is
// the search path it is linked with.
int VeltranoElfFixture() {
  return 1;
}
