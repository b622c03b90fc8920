// Entry points of the astronomy library; each is exported with C linkage under
// the name the program resolves.
#define LUNAR_EXPORT extern "C" __attribute__((visibility("default")))

LUNAR_EXPORT int LunarLibraryVersion() { return 1; }
