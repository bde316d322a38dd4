// The console command's whole sequence, its escapes and press kinds,
// recorded through the test backend: no display, no keystroke, no wait.
#include "console/RunConsoleCommand.h"
#include "platform/WinKeyboard.h"
#include "platform/WinModule.h"
#include "platform/WinProcess.h"
#include "runtime/ProcessList.h"
#include "runtime/ScreenHooks.h"

#include "tests/support/RecordingDesktop.h"
#include "tests/support/TestName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using Steps = std::vector<std::string>;

// Fixed made-up handles, so the expected steps can name the game and main windows through
// RecordingDesktop::Handle.
const auto kGameWindow = reinterpret_cast<win::HWND>(std::uintptr_t{0x1001});
const auto kMainWindow = reinterpret_cast<win::HWND>(std::uintptr_t{0x2002});

// A running game whose executable is this test program: the command file
// goes beside it.
class ConsoleCommand : public ::testing::Test {
 protected:
  // The process list shows only the current process, named Fallout4.exe, so the game folder found
  // is this test program's folder, and that is where the command file goes.
  void SetUp() override {
    desktop.gameWindow = kGameWindow;
    InstallProcessListSource([] { return ProcessList{{win::GetCurrentProcessId(), "Fallout4.exe"}}; });
    ScreenHooks hooks;
    // Message boxes are collected instead of shown, and each event dispatch is recorded among the
    // desktop's steps, so its place against the keystrokes can be checked.
    hooks.showMessageBox = [this](const Text& text, const Text&, unsigned) {
      boxes.push_back(text);
      return 1;
    };
    hooks.processEvents = [this] { desktop.steps.push_back("dispatch events"); };
    hooks.mainWindowHandle = [this] { return mainWindow; };
    // The previous hooks are kept so TearDown can put them back.
    previousHooks = InstallScreenHooks(hooks);
    // Removing JX before and after each test keeps a file left by another test from being read as
    // this one's.
    std::filesystem::remove(CommandFile());
  }
  void TearDown() override {
    InstallProcessListSource(nullptr);
    InstallScreenHooks(std::move(previousHooks));
    std::filesystem::remove(CommandFile());
  }

  // The name JX matches the "bat JX" line the test expects to be typed into the console.
  static std::filesystem::path CommandFile() {
    char program[MAX_PATH] = {};
    win::GetModuleFileNameA(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path() / "JX";
  }
  static std::string CommandFileBytes() {
    std::ifstream file(CommandFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  RecordingDesktop desktop;
  win::HWND mainWindow = kMainWindow;
  std::vector<Text> boxes;
  ScreenHooks previousHooks;
};

// Events are dispatched once during the game lookup. The game window comes up only after the file
// is written. Then the console key opens the console, "bat JX" is typed, Enter is pressed, and the
// console key closes it again. The pauses are 100 between steps, 200 after Enter and 400 before
// focus goes back to the main window.
TEST_F(ConsoleCommand, BringsTheGameUpTypesTheBatchLineAndReturnsToTheMainWindow) {
  RunConsoleCommand("player.additem 0000000F 1");

  const std::string game = RecordingDesktop::Handle(kGameWindow);
  const std::string main = RecordingDesktop::Handle(kMainWindow);
  EXPECT_EQ(desktop.steps, (Steps{
                               "find Fallout4 Fallout4",
                               "dispatch events",   // the game lookup
                               "activate " + game,  // once the command file is written
                               "foreground " + game,
                               "pause 100",
                               "press console",
                               "pause 100",
                               "release console",
                               "pause 100",
                               "type bat JX",
                               "pause 100",
                               "press enter",
                               "pause 100",
                               "release enter",
                               "pause 200",
                               "press console",
                               "pause 100",
                               "release console",
                               "pause 400",
                               "activate " + main,
                               "foreground " + main,
                           }));
  // The file holds exactly the command, with no line end added.
  EXPECT_EQ(CommandFileBytes(), "player.additem 0000000F 1");
  EXPECT_TRUE(boxes.empty());
}

// With no game window, only the lookup steps happen: one message box and no command file.
TEST_F(ConsoleCommand, WithoutTheGameWindowSaysSoAndSendsNothing) {
  desktop.gameWindow = nullptr;
  RunConsoleCommand("player.additem 0000000F 1");

  EXPECT_EQ(desktop.steps, (Steps{"find Fallout4 Fallout4", "dispatch events"}));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Gbk("未检测到进程Fallout4.exe，请先运行游戏！"));
  EXPECT_FALSE(std::filesystem::exists(CommandFile()));
}

// A game window, and something that keeps the command from the game: then
// it says so and neither brings the game up nor types, so the game cannot run
// the JX already there, an earlier command.
using Path = std::filesystem::path;

// Each helper blocks the command in its own way; it gets the command file's path and the path of a
// file that lies elsewhere.
void NoGameProcess(const Path&, const Path&) {
  InstallProcessListSource([] { return ProcessList{}; });
}
// Not a folder made up from the system's: the file would go there.
void GameWhosePathCannotBeRead(const Path&, const Path&) {
  InstallProcessListSource([] { return ProcessList{{0x7FFFFFF0, "Fallout4.exe"}}; });
}
// A folder at the command file's path makes the write fail.
void FolderForTheCommandFile(const Path& commandFile, const Path&) { std::filesystem::create_directory(commandFile); }
// With a symbolic link or a hard link at the command file's path, a write would reach the file
// elsewhere. The test checks that this file still holds the earlier command.
void CommandFileLinkedElsewhere(const Path& commandFile, const Path& elsewhere) {
  std::filesystem::create_symlink(elsewhere, commandFile);
}
void CommandFileASecondNameOfAFileElsewhere(const Path& commandFile, const Path& elsewhere) {
  std::filesystem::create_hard_link(elsewhere, commandFile);
}

// The first message is for cases where no game folder is found, the second for cases where the
// file cannot be written. Both are UTF-8 and are compared after conversion with Gbk.
constexpr const char* kNoFolder = "无法定位到游戏目录，执行控制台操作失败！";
constexpr const char* kNotWritten = "写入命令文件失败，执行控制台操作失败！";

struct BlockedCase {
  const char* name;
  void (*block)(const Path& commandFile, const Path& fileElsewhere);
  const char* message;  // UTF-8
};

class BlockedCommand : public ConsoleCommand, public ::testing::WithParamInterface<BlockedCase> {
 protected:
  // remove_all is used because the command file may be a folder. The base TearDown runs last, so
  // the process list source and the hooks are restored after the files are gone.
  void TearDown() override {
    std::filesystem::remove_all(CommandFile());
    std::filesystem::remove(FileElsewhere());
    ConsoleCommand::TearDown();
  }
  // Beside the game's folder, on the same file system.
  static Path FileElsewhere() { return CommandFile().parent_path().parent_path() / "elsewhere"; }
};

// An earlier command is put in the file elsewhere, so a write through a link would show up as
// changed contents.
TEST_P(BlockedCommand, SaysSoAndSendsNothing) {
  const Text earlier = "player.removeitem 000F0001 1";
  std::ofstream(FileElsewhere(), std::ios::binary) << earlier;
  // A block that throws while it is being made skips the case instead of failing it.
  try {
    GetParam().block(CommandFile(), FileElsewhere());
  } catch (const std::filesystem::filesystem_error& error) {
    GTEST_SKIP() << "cannot be made here: " << error.what();
  }

  RunConsoleCommand("player.additem 000F0001 1");

  // The steps stop after the lookup: the game is not brought up and nothing is typed.
  EXPECT_EQ(desktop.steps, (Steps{"find Fallout4 Fallout4", "dispatch events"}));
  EXPECT_EQ(boxes, std::vector<Text>{Gbk(GetParam().message)});
  std::ifstream file(FileElsewhere(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), earlier);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockedCommand,
    ::testing::Values(BlockedCase{"NoGameProcess", NoGameProcess, kNoFolder},
                      BlockedCase{"GameWhosePathCannotBeRead", GameWhosePathCannotBeRead, kNoFolder},
                      BlockedCase{"CommandFileIsAFolder", FolderForTheCommandFile, kNotWritten},
                      BlockedCase{"CommandFileLinksToAFileElsewhere", CommandFileLinkedElsewhere, kNotWritten},
                      BlockedCase{"CommandFileIsASecondNameOfAFileElsewhere", CommandFileASecondNameOfAFileElsewhere,
                                  kNotWritten}),
    CaseName());

// With no main window, the sequence ends at the final pause, and focus stays with the game.
TEST_F(ConsoleCommand, LeavesTheFocusWithTheGameWhenTheMainWindowIsGone) {
  mainWindow = nullptr;
  RunConsoleCommand("player.additem 0000000F 1");

  ASSERT_FALSE(desktop.steps.empty());
  EXPECT_EQ(desktop.steps.back(), "pause 400");
}

struct EscapeCase {
  const char* name;
  Text text;
  Text escaped;
};

class SendKeysEscapes : public ::testing::TestWithParam<EscapeCase> {};

// SendKeysText braces each plus, caret, percent and tilde in place, in the caller's text. The
// escaped form is both what gets typed and what the caller's variable holds afterwards.
TEST_P(SendKeysEscapes, TypeAndLeaveTheEscapedFormInTheCallersText) {
  RecordingDesktop desktop;
  Text text = GetParam().text;
  SendKeysText(text);
  EXPECT_EQ(text, GetParam().escaped);
  EXPECT_EQ(desktop.steps, Steps{"type " + GetParam().escaped});
}

// Braces are not escaped themselves, so "{+}" becomes "{{+}}": the outer braces pass unchanged and
// the plus becomes "{+}". Bytes 0x5E and 0x7E that follow a GBK lead byte are trail bytes and stay
// as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, SendKeysEscapes,
    ::testing::Values(EscapeCase{"ConsoleLine", "bat JX", "bat JX"},
                      EscapeCase{"EachOfTheFour", "+^%~", "{+}{^}{%}{~}"},
                      EscapeCase{"EveryOccurrence", "a+b+c~~", "a{+}b{+}c{~}{~}"},
                      EscapeCase{"BracesAndBracketsPassUnchanged", "{x}(y)[z]", "{x}(y)[z]"},
                      EscapeCase{"BracedAlreadyGetsBracedAgain", "{+}", "{{+}}"},
                      // 0x5E and 0x7E as trail bytes are no occurrence of "^" and "~".
                      EscapeCase{"TrailBytesOfGbkCharacters", "\x81\x5E\x81\x7E", "\x81\x5E\x81\x7E"},
                      EscapeCase{"GbkCharacterBeforeAnEscape", Gbk("中^"), Gbk("中{^}")}, EscapeCase{"Empty", "", ""}),
    CaseName());

struct PressKindCase {
  const char* name;
  int pressKind;
  Steps steps;
};

class PressKinds : public ::testing::TestWithParam<PressKindCase> {};

// kPressOnly and kReleaseOnly each record a single step. Kinds 0 and 3 both give a full stroke,
// with events dispatched between the press and the release.
TEST_P(PressKinds, PressReleaseOrAFullStrokeWithEventsBetween) {
  RecordingDesktop desktop;
  // The dispatch hook writes into the same step list as the key presses, so its order against them
  // is checked. It is restored before the check.
  ScreenHooks previous =
      InstallScreenHooks({nullptr, [&desktop] { desktop.steps.push_back("dispatch events"); }, nullptr});
  PressKey(VK_RETURN, GetParam().pressKind);
  InstallScreenHooks(std::move(previous));
  EXPECT_EQ(desktop.steps, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressKinds,
    ::testing::Values(PressKindCase{"PressOnly", kPressOnly, {"press enter"}},
                      PressKindCase{"ReleaseOnly", kReleaseOnly, {"release enter"}},
                      PressKindCase{"KindZeroIsAStroke", 0, {"press enter", "dispatch events", "release enter"}},
                      PressKindCase{"KindThreeIsAStroke", 3, {"press enter", "dispatch events", "release enter"}}),
    CaseName());

}  // namespace
