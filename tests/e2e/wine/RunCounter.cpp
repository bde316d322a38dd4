// A test program of the Windows build that counts its runs, for the test of
// the build's wine-run:
//   run_counter <count-file> <exit-status>
// Adds a line to the count file and ends with the status given.
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::ofstream(argv[1], std::ios::app) << "ran\n";
  return std::stoi(argv[2]);
}
