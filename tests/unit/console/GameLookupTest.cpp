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

Text SystemDirectory() {
  char path[MAX_PATH] = {};
  win::GetSystemDirectoryA(path, MAX_PATH);
  return path;
}

Text SystemPathOf(const Text& fileName) { return SystemDirectory() + win::PATH_SEPARATOR + fileName; }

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
  Text path;  // expected GetProcessPathByName("Fallout4.exe")
};

class ProcessPathByName : public GameLookup, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(ProcessPathByName, FollowsTheListingRules) {
  Feed(GetParam().processes);
  EXPECT_EQ(GetProcessPathByName("Fallout4.exe"), GetParam().path);
  EXPECT_EQ(eventDispatches_, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProcessPathByName,
    ::testing::Values(LookupCase{"EmptyList", {}, ""},
                      LookupCase{"OtherNamesOnly", {{kNoSuchProcess, "Fallout3.exe"}, {kNoSuchProcess, ""}}, ""},
                      LookupCase{"ExactName", {{kNoSuchProcess, "Fallout4.exe"}}, SystemPathOf("Fallout4.exe")},
                      LookupCase{"UpperCaseName", {{kNoSuchProcess, "FALLOUT4.EXE"}}, SystemPathOf("FALLOUT4.EXE")},
                      LookupCase{"LowerCaseName", {{kNoSuchProcess, "fallout4.exe"}}, SystemPathOf("fallout4.exe")},
                      LookupCase{
                          "OtherMixOfCase", {{kNoSuchProcess, "FallOut4.exe"}, {kNoSuchProcess, "Fallout4.EXE"}}, ""},
                      LookupCase{"IdsZeroAndFourSkipped", {{0, "Fallout4.exe"}, {4, "Fallout4.exe"}}, ""},
                      LookupCase{"LaterMatchWins",
                                 {{kNoSuchProcess, "Fallout4.exe"}, {kNoSuchProcess, "fallout4.exe"}},
                                 SystemPathOf("fallout4.exe")},
                      LookupCase{"LaterUnreadableWinsOverReadable",
                                 {{kThisProcess, "Fallout4.exe"}, {kNoSuchProcess, "FALLOUT4.EXE"}},
                                 SystemPathOf("FALLOUT4.EXE")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameLookup, ReadablePathIsTheExecutablesOwn) {
  Feed({{kNoSuchProcess, "Fallout4.exe"}, {kThisProcess, "Fallout4.exe"}});
  EXPECT_EQ(GetProcessPathByName("Fallout4.exe"), OwnExecutablePath());
}

TEST_F(GameLookup, GameFolderIsTheExecutablesFolderWithItsSeparator) {
  Feed({{kThisProcess, "Fallout4.exe"}});
  EXPECT_EQ(GetGameFolder(), FolderOfPath(OwnExecutablePath(), win::PATH_SEPARATOR) + win::PATH_SEPARATOR);
}

TEST_F(GameLookup, UnreadableGameGivesTheSystemFolder) {
  Feed({{kNoSuchProcess, "Fallout4.exe"}});
  EXPECT_EQ(GetGameFolder(), SystemDirectory() + win::PATH_SEPARATOR);
}

TEST_F(GameLookup, NoGameGivesNoFolder) {
  Feed({{kThisProcess, "karvenlo"}});
  EXPECT_EQ(GetGameFolder(), "");
}

TEST(ProcessImagePath, IsTheExecutablesPathOrEmptyWhenUnreadable) {
  EXPECT_EQ(GetProcessImagePath(kNoSuchProcess), "");
  EXPECT_EQ(GetProcessImagePath(kThisProcess), OwnExecutablePath());
}

}  // namespace
