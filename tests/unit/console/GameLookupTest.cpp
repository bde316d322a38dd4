// Finding the game's executable from a made-up process list. Paths are read
// for real: the test's own process has a readable path, and an id that no
// process can have stands for a process whose path cannot be read.
#include "console/GameLookup.h"
#include "platform/PathSeparator.h"
#include "platform/WinModule.h"
#include "platform/WinProcess.h"
#include "runtime/ProcessList.h"
#include "runtime/RunDirectory.h"
#include "runtime/ScreenHooks.h"

#include <gtest/gtest.h>

namespace {

constexpr win::DWORD kNoSuchProcess = 0x7FFFFFF0;  // above any pid_max
const win::DWORD kThisProcess = win::GetCurrentProcessId();

Text OwnExecutablePath() {
  char path[MAX_PATH] = {};
  win::GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

class GameLookup : public ::testing::Test {
 protected:
  void Feed(ProcessList list) {
    InstallProcessListSource([list] { return list; });
  }
  void SetUp() override {
    previousHooks_ = InstallScreenHooks({nullptr, [this] { ++eventDispatches_; }, nullptr});
  }
  void TearDown() override {
    InstallProcessListSource(nullptr);
    InstallScreenHooks(std::move(previousHooks_));
  }

  int eventDispatches_ = 0;

 private:
  ScreenHooks previousHooks_;
};

struct LookupCase {
  const char* name;
  ProcessList processes;
  bool found;  // GetProcessPathByName("Fallout4.exe") gives this program's path, else nothing
};

class ProcessPathByName : public GameLookup, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(ProcessPathByName, FollowsTheListingRules) {
  Feed(GetParam().processes);
  EXPECT_EQ(GetProcessPathByName("Fallout4.exe"), GetParam().found ? OwnExecutablePath() : "");
  EXPECT_EQ(eventDispatches_, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProcessPathByName,
    ::testing::Values(
        LookupCase{"EmptyList", {}, false},
        LookupCase{"OtherNamesOnly", {{kThisProcess, "Fallout3.exe"}, {kThisProcess, ""}}, false},
        LookupCase{"ExactName", {{kThisProcess, "Fallout4.exe"}}, true},
        LookupCase{"UpperCaseName", {{kThisProcess, "FALLOUT4.EXE"}}, true},
        LookupCase{"LowerCaseName", {{kThisProcess, "fallout4.exe"}}, true},
        LookupCase{"OtherMixOfCase", {{kThisProcess, "FallOut4.exe"}, {kThisProcess, "Fallout4.EXE"}}, false},
        LookupCase{"IdsZeroAndFourSkipped", {{0, "Fallout4.exe"}, {4, "Fallout4.exe"}}, false},
        // A path that cannot be read names no folder, neither
        // one of its own nor one made up from the system's.
        LookupCase{"UnreadableOnly", {{kNoSuchProcess, "Fallout4.exe"}}, false},
        LookupCase{"ReadableAfterUnreadable", {{kNoSuchProcess, "Fallout4.exe"}, {kThisProcess, "fallout4.exe"}}, true},
        LookupCase{
            "UnreadableAfterReadable", {{kThisProcess, "Fallout4.exe"}, {kNoSuchProcess, "FALLOUT4.EXE"}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameLookup, GameFolderIsTheExecutablesFolderWithItsSeparator) {
  Feed({{kThisProcess, "Fallout4.exe"}});
  EXPECT_EQ(GetGameFolder(), FolderOfPath(OwnExecutablePath(), win::PATH_SEPARATOR) + win::PATH_SEPARATOR);
}

TEST_F(GameLookup, NoGameWhosePathCanBeReadGivesNoFolder) {
  for (const ProcessList& processes :
       {ProcessList{{kThisProcess, "karvenlo"}}, ProcessList{{kNoSuchProcess, "Fallout4.exe"}}}) {
    Feed(processes);
    EXPECT_EQ(GetGameFolder(), "") << processes.front().exeFile;
  }
}

TEST(ProcessImagePath, IsTheExecutablesPathOrEmptyWhenUnreadable) {
  EXPECT_EQ(GetProcessImagePath(kNoSuchProcess), "");
  EXPECT_EQ(GetProcessImagePath(kThisProcess), OwnExecutablePath());
}

}  // namespace
