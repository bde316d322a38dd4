// Linked into every test program of the Windows build. Before main, the
// program creates the file that KARVENLO_WINE_STARTED names (the build's
// wine-run sets it): a program that ends with a failure and no such file
// never reached its own code, which is how wine-run tells a start that Wine
// failed from a test that ran and failed.
#include <cstdlib>
#include <fstream>

namespace {

const bool started = [] {
  if (const char* marker = std::getenv("KARVENLO_WINE_STARTED")) std::ofstream(marker) << "started\n";
  return true;
}();

}  // namespace
