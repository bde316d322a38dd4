// A process that keeps one core busy, for tests that must hold on a loaded
// machine:
//   db_busy_spinner <release-file>
// Prints "spinning" once it runs, then spins until the release file exists
// or its folder is gone (the test that started it ended without releasing
// it), and for ten minutes at most.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: db_busy_spinner <release-file>\n");
    return 2;
  }
  std::printf("spinning\n");
  std::fflush(stdout);
  const std::filesystem::path releaseFile = argv[1];
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  std::atomic<unsigned long> turns = 0;
  // The release file is looked for now and then only: the rest is pure work.
  constexpr unsigned long kTurnsBetweenLooks = 1ul << 22;
  while (true) {
    if (turns.fetch_add(1, std::memory_order_relaxed) % kTurnsBetweenLooks != 0) continue;
    std::error_code error;
    if (std::filesystem::exists(releaseFile, error) || !std::filesystem::exists(releaseFile.parent_path(), error) ||
        std::chrono::steady_clock::now() > end) {
      return 0;
    }
  }
}
