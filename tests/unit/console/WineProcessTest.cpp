// A game run by Wine, as the process list and the image path see it. The
// process is real: a copy of sleep named like Wine's loader, started with
// the argv[0], environment and working folder that a Wine launch gives, so
// its image path is found from argv[0] (no Fallout4.exe is mapped into it).
// The game folder's name is Chinese and holds a blank; paths come back in
// GBK.
#include "console/GameLookup.h"
#include "runtime/ProcessList.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kGameFolderName = "游戏 机";
const Text kGameFolderNameGbk = Gbk(kGameFolderName);

// Where a case starts the process: everything lives under one temporary root
// holding the game folder, a Wine prefix and a home folder.
struct WineLaunch {
  const char* name;
  std::string argv0;    // "<game>" stands for the game folder's path,
                        // in Windows' form after a drive letter
  bool inGameFolder;    // the working folder: the game's, else the root
  bool withWinePrefix;  // WINEPREFIX set, else HOME (with ~/.wine)
  bool imageFound;      // the image path is the game's Fallout4.exe
};

void PrintTo(const WineLaunch& launch, std::ostream* out) { *out << launch.argv0; }

class WineProcess : public ::testing::TestWithParam<WineLaunch> {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("karvenlo-wine-" + std::to_string(getpid()));
    game_ = root_ / kGameFolderName;
    fs::create_directories(game_);
    fs::copy_file("/bin/sleep", game_ / "Fallout4.exe");
    // A file of another name behind a link that bears the image's name.
    fs::create_directories(root_ / "secret");
    std::ofstream(root_ / "secret" / "notes.txt") << "not a game";
    fs::create_directories(root_ / "loader");
    fs::copy_file("/bin/sleep", root_ / "loader" / "wine64-preloader");
    // Two prefixes with Wine's drive links: the named one and ~/.wine.
    for (const fs::path& prefix : {root_ / "prefix", root_ / "home" / ".wine"}) {
      fs::create_directories(prefix / "drive_c");
      fs::create_directories(prefix / "dosdevices");
      fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
      fs::create_directory_symlink("/", prefix / "dosdevices" / "z:");
      fs::create_directory_symlink(root_, prefix / "dosdevices" / "d:");
      fs::create_directory_symlink(game_, prefix / "drive_c" / "Games");
      fs::create_directories(prefix / "drive_c" / "Notes");
      fs::create_symlink(root_ / "secret" / "notes.txt", prefix / "drive_c" / "Notes" / "Fallout4.exe");
    }
  }
  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    fs::remove_all(root_);
  }

  // Starts the loader copy as the case says and waits until it runs.
  win::DWORD Launch(const WineLaunch& launch) {
    std::string argv0 = launch.argv0;
    if (const size_t at = argv0.find("<game>"); at != std::string::npos) {
      std::string game = game_.string();
      if (at > 0) std::replace(game.begin(), game.end(), '/', '\\');
      argv0.replace(at, 6, game);
    }
    const std::string loader = (root_ / "loader" / "wine64-preloader").string();
    const std::string folder = (launch.inGameFolder ? game_ : root_).string();
    const std::string environment =
        launch.withWinePrefix ? "WINEPREFIX=" + (root_ / "prefix").string() : "HOME=" + (root_ / "home").string();
    pid_ = fork();
    if (pid_ == 0) {
      char* argv[] = {argv0.data(), const_cast<char*>("60"), nullptr};
      char* envp[] = {const_cast<char*>(environment.c_str()), nullptr};
      if (chdir(folder.c_str()) == 0) execve(loader.c_str(), argv, envp);
      _exit(127);
    }
    const fs::path exe = fs::path("/proc") / std::to_string(pid_) / "exe";
    for (int tries = 0; tries < 200; ++tries) {
      std::error_code error;
      if (fs::read_symlink(exe, error) == loader) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return static_cast<win::DWORD>(pid_);
  }

  fs::path root_;
  fs::path game_;
  pid_t pid_ = -1;
};

TEST_P(WineProcess, IsListedUnderItsImageNameWithItsImagePath) {
  const win::DWORD pid = Launch(GetParam());
  Text listedName;
  for (const ProcessEntry& entry : TakeProcessList()) {
    if (entry.processId == pid) listedName = entry.exeFile;
  }
  EXPECT_EQ(listedName, "Fallout4.exe");
  const Text gamePath = root_.string() + "/" + kGameFolderNameGbk + "/Fallout4.exe";
  EXPECT_EQ(GetProcessImagePath(pid), GetParam().imageFound ? gamePath : Text{});
}

INSTANTIATE_TEST_SUITE_P(
    StartStyles, WineProcess,
    ::testing::Values(WineLaunch{"FromItsFolder", "Fallout4.exe", true, true, true},
                      WineLaunch{"ByUnixPath", "<game>/Fallout4.exe", false, true, true},
                      WineLaunch{"DriveZ", "Z:<game>\\Fallout4.exe", false, true, true},
                      WineLaunch{"DriveCInTheNamedPrefix", "C:\\Games\\Fallout4.exe", false, true, true},
                      WineLaunch{"DriveDInHomeWine", "D:\\游戏 机\\Fallout4.exe", false, false, true},
                      WineLaunch{"BareNameOutsideItsFolder", "Fallout4.exe", false, true, false},
                      WineLaunch{"DriveWithoutALink", "E:\\Games\\Fallout4.exe", false, true, false},
                      WineLaunch{"ALinkToAFileOfAnotherName", "C:\\Notes\\Fallout4.exe", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
