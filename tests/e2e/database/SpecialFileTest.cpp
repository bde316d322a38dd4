// A FIFO in the place of a catalogue, loaded by a second process that may
// not write it: the open for writing is refused, and the fallback open for
// reading must not wait for a writer that never comes. Run as root, the
// loader is dropped to nobody (the FIFO stays root's, mode 644); otherwise
// it is this user's with mode 444.
#include "ProbeProcess.h"
#include "tests/support/SpecialFile.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <random>
#include <string>

namespace {

constexpr const char* kPassword = "plorkstimb";
constexpr const char* kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";

TEST(SpecialFileTest, ALoaderThatMayNotWriteIsRefusedAFifoAtOnce) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("karvenlo-special-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  using std::filesystem::perms;
  // Open to the loader, whoever it runs as.
  std::filesystem::permissions(
      folder, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
  const bool root = geteuid() == 0;
  {
    SpecialFile fifo(SpecialKind::Pipe, folder / "SPEL.esm");
    ASSERT_TRUE(fifo.made());
    if (!root) {
      std::filesystem::permissions(fifo.path(), perms::owner_read | perms::group_read | perms::others_read);
    }
    const auto [output, waited] = WithPatience(fifo, [&] {
      ChildProcess loader((root ? kAsNobody : "") + ProbeCommand(fifo.path(), kPassword));
      return loader.Finish();
    });
    const ProbeLoad load = ParseProbeLoad(output);
    EXPECT_FALSE(waited);
    EXPECT_NE(load.open, 0) << output;
    EXPECT_NE(load.open, 1) << "no load reported: " << output;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
