// Closing the last window unloads the graphics driver. The leak checker would then find the driver's caches with no
// library to their name, which its list of suppressions cannot match. So under the checker nothing is unloaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void* /*library*/) {
  return 0;
}
#endif
