// The console bridge against the stand-in game under a real X server. This
// program stands in for the main window: it shows a widget, installs the
// screen hooks (events through Qt, message boxes recorded and answered OK)
// and calls the bridge as the action buttons do.
#include "console/GameLookup.h"
#include "console/RunConsoleCommand.h"
#include "platform/WinKeyboard.h"
#include "platform/WinProcess.h"
#include "platform/WinWindow.h"
#include "runtime/ScreenHooks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <memory>

namespace {

// main returns this conventional skip status when no X display is set.
constexpr int kSkipped = 77;
// The limit on each wait for a log line; WaitForLine polls every 20 ms until it is reached.
constexpr int kGameTimeoutMs = 10000;

// The expected message texts, compared byte for byte with the texts the recorded boxes received.
const QByteArray kGameNotRunning =
    QByteArray::fromHex("ceb4bcecb2e2b5bdbdf8b3cc46616c6c6f7574342e657865a3acc7ebcfc8d4cbd0d0d3cecfb7a3a1");
const QByteArray kGameFolderNotFound =
    QByteArray::fromHex("cedeb7a8b6a8cebbb5bdd3cecfb7c4bfc2bca3acd6b4d0d0bfd8d6c6cca8b2d9d7f7caa7b0dca3a1");
// The flags a recorded box must carry: the exclamation icon plus the task-modal bit that
// ShowMessageBox adds, 0x30 | 0x2000 = 0x2030.
constexpr unsigned kExclamationTaskModal = 0x30 | 0x2000;

// What the game's console sees for one command: console key, "bat JX"
// (Shift held for the capitals), Return, console key.
const QStringList kCommandKeys = {"down grave",  "up grave",   "down b",       "up b",     "down a",       "up a",
                                  "down t",      "up t",       "down space",   "up space", "down Shift_L", "down J",
                                  "up J",        "up Shift_L", "down Shift_L", "down X",   "up X",         "up Shift_L",
                                  "down Return", "up Return",  "down grave",   "up grave"};

// One recorded call of the showMessageBox hook, kept as raw bytes so that GBK texts compare
// exactly.
struct Box {
  QByteArray text;
  QByteArray caption;
  unsigned flags;
};

// A copy of the stand-in game at <temporary>/<folder>/<file name>, running.
class StandInGame {
 public:
  // Each game copy gets its own fresh temporary root, so its folder, log and command file never
  // meet another test's. mkpath also creates nested folders. The executable copied is the one
  // STAND_IN_GAME names.
  StandInGame(const QString& folder, const QString& fileName, const QStringList& arguments = {}) {
    folder_ = root_.filePath(folder);
    QDir().mkpath(folder_);
    const QString path = folder_ + "/" + fileName;
    QFile::copy(STAND_IN_GAME, path);
    process_.start(path, arguments);
  }
  // The destructor body runs before any member is destroyed, so the process has ended before root_
  // removes its folder.
  ~StandInGame() {
    process_.kill();
    process_.waitForFinished();
  }

  // A started process is not enough: the test also waits for the "ready" line in the game's log.
  bool WaitUntilReady() { return process_.waitForStarted() && WaitForLine("ready"); }
  // Re-reads the whole log every 20 ms, and QTest::qWait keeps events flowing meanwhile; it gives
  // false after kGameTimeoutMs. Only whole lines match, because contains compares list elements.
  bool WaitForLine(const QString& line) {
    QElapsedTimer timer;
    timer.start();
    while (!Log().contains(line)) {
      if (timer.elapsed() > kGameTimeoutMs) return false;
      QTest::qWait(20);
    }
    return true;
  }
  // A log that is missing reads as empty, so a wait that starts before the log exists keeps
  // polling.
  QStringList Log() const {
    QFile file(folder_ + "/stand-in.log");
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  }
  // Only the key lines, in log order, for comparison with kCommandKeys.
  QStringList Keys() const {
    QStringList keys;
    for (const QString& line : Log()) {
      if (line.startsWith("down ") || line.startsWith("up ")) keys << line;
    }
    return keys;
  }
  // The command file JX in the game's folder, the same name as in the "bat JX" that the console
  // receives.
  QString CommandFile() const { return folder_ + "/JX"; }
  // "<missing>" stands for an absent file, so a test that expects the empty command fails when no
  // file was written.
  QByteArray CommandFileBytes() const {
    QFile file(CommandFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  QString Folder() const { return folder_; }

 private:
  // root_ is declared first, so it exists before the constructor builds folder_ from it.
  QTemporaryDir root_;
  QString folder_;
  QProcess process_;
};

// A process of the game's name that has ended and not been waited for: it
// stays in the process list, but its executable can no longer be read.
class ZombieGame {
 public:
  // The child execs the copy under the game's name as argv[0]. waitid with WNOWAIT waits for that
  // exit without reaping it, so the process stays in the list as a zombie until the destructor
  // reaps it.
  explicit ZombieGame(const QString& path) {
    pid_ = fork();
    if (pid_ == 0) {
      // If exec fails, the child leaves with 127 through _exit, which skips the parent's exit
      // handlers.
      execl(path.toLocal8Bit().constData(), "Fallout4.exe", "--exit-at-once", nullptr);
      _exit(127);
    }
    siginfo_t info{};
    waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT);
  }
  // Reaping the child takes it out of the process list for the tests that follow.
  ~ZombieGame() { waitpid(pid_, nullptr, 0); }

 private:
  pid_t pid_ = -1;
};

// Copies by size, so an empty command and bytes of any value pass unchanged.
Text TextOf(const QByteArray& bytes) { return Text(bytes.constData(), static_cast<size_t>(bytes.size())); }

}  // namespace

// Every test slot shares one main window and one set of hooks. cleanup clears what the hooks
// recorded and shows a new window if a test deleted the old one.
class ConsoleBridgeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void commandReachesTheGame_data();
  void commandReachesTheGame();
  void shorterCommandLeavesNothingOfTheLongerOne();
  void mainWindowClosedDuringTheLookup();
  void noGameWindowShowsOnlyTheFirstMessage_data();
  void noGameWindowShowsOnlyTheFirstMessage();
  void gameWindowWithoutGameProcessShowsTheFolderMessage();
  void unreadableGameProcessGivesNoFolder();
  void escapedCharactersArriveAsThemselves();

 private:
  void ShowMainWindow();
  void InstallHooks();

  // mainWindow_ owns the window. mainWindowGuard_ becomes null once the window is deleted,
  // including deletion outside mainWindow_, and both the handle hook and cleanup check it.
  std::unique_ptr<QWidget> mainWindow_;
  QPointer<QWidget> mainWindowGuard_;
  // The boxes the hook received during the current test, in order.
  QList<Box> boxes_;
  // The number of processEvents hook calls during the current test.
  int eventDispatches_ = 0;
};

// A process of that name that is already running would also be seen by the lookups by name, so the
// tests refuse to start.
void ConsoleBridgeTest::initTestCase() {
  QVERIFY2(GetProcessPathByName("Fallout4.exe").empty(), "another Fallout4.exe runs; these tests need none");
  ShowMainWindow();
  InstallHooks();
}

void ConsoleBridgeTest::ShowMainWindow() {
  mainWindow_ = std::make_unique<QWidget>();
  mainWindow_->setWindowTitle("Karvenlo");
  mainWindow_->setGeometry(600, 100, 400, 300);
  mainWindow_->show();
  // Waits until the window is mapped, so it has a real window id and can become active.
  QVERIFY(QTest::qWaitForWindowExposed(mainWindow_.get()));
  mainWindowGuard_ = mainWindow_.get();
}

void ConsoleBridgeTest::InstallHooks() {
  ScreenHooks hooks;
  // Records the box and answers OK (1) at once, so no test blocks on a box.
  hooks.showMessageBox = [this](const Text& text, const Text& caption, unsigned flags) {
    boxes_.append({QByteArray::fromStdString(text), QByteArray::fromStdString(caption), flags});
    return 1;
  };
  // Counts each dispatch and runs it through Qt, so a queued event, such as deleting the window,
  // is handled inside the bridge's call.
  hooks.processEvents = [this] {
    ++eventDispatches_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  };
  // Gives a null handle once the window has been deleted, as the hook's contract asks.
  hooks.mainWindowHandle = [this] {
    return mainWindowGuard_ ? reinterpret_cast<win::HWND>(mainWindowGuard_->winId()) : nullptr;
  };
  InstallScreenHooks(std::move(hooks));
}

void ConsoleBridgeTest::cleanup() {
  boxes_.clear();
  eventDispatches_ = 0;
  // A test that deleted the main window leaves the next test with a new one, shown and exposed.
  if (!mainWindowGuard_) ShowMainWindow();
}

void ConsoleBridgeTest::commandReachesTheGame_data() {
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<QByteArray>("command");

  QTest::newRow("plain command") << "Fallout 4"
                                 << "Fallout4.exe" << QByteArray("player.additem 0000000F 100");
  // "^" (0x5E) and "~" (0x7E) as second bytes of GBK characters, then as
  // characters of their own.
  QTest::newRow("escapable characters and GBK bytes")
      << "Fallout 4"
      << "Fallout4.exe" << QByteArray("player.additem 0001F66B +^%~ \x81\x5E\x81\x7E\xD6\xD0");
  // The empty command still has to produce the full key sequence and an empty command file.
  QTest::newRow("empty command") << "Fallout 4"
                                 << "Fallout4.exe" << QByteArray();
  // The game must still be found with its name in capitals, inside a folder that bears that name.
  QTest::newRow("upper-case file name in a folder named like the game")
      << "Fallout4.exe"
      << "FALLOUT4.EXE" << QByteArray("player.additem 0000000A 5");
  QTest::newRow("lower-case file name") << "Fallout 4"
                                        << "fallout4.exe" << QByteArray("player.placeatme 00000007 1");
  // Longer than the 255 bytes a module path was first read into.
  QTest::newRow("folder path longer than a short buffer") << QString(120, 'a') + "/" + QString(120, 'b') + "/Fallout 4"
                                                          << "Fallout4.exe" << QByteArray("player.additem 0000000F 2");
}

void ConsoleBridgeTest::commandReachesTheGame() {
  QFETCH(QString, folder);
  QFETCH(QString, fileName);
  QFETCH(QByteArray, command);
  StandInGame game(folder, fileName);
  QVERIFY(game.WaitUntilReady());

  QElapsedTimer timer;
  timer.start();
  // Called directly, as an action button does; the elapsed time is printed, not checked.
  RunConsoleCommand(TextOf(command));
  qInfo("one command took %lld ms", static_cast<long long>(timer.elapsed()));

  // The keys are read only after this line appears, so the comparison sees the whole sequence.
  QVERIFY(game.WaitForLine("console closed"));
  QCOMPARE(game.Keys(), kCommandKeys);
  QVERIFY(game.Log().contains("console ran bat JX"));
  // The game logs the file's bytes in hex, so GBK bytes and an empty command compare without any
  // text conversion.
  QVERIFY(game.Log().contains("JX " + QString::fromLatin1(command.toHex())));
  QCOMPARE(game.CommandFileBytes(), command);
  QVERIFY(boxes_.isEmpty());
  // Polls until the main window is active again, because window activation is not immediate.
  QTRY_VERIFY(mainWindow_->isActiveWindow());
}

// The second write must replace the whole file: bytes of the longer command left after "tgm" would
// fail the comparison.
void ConsoleBridgeTest::shorterCommandLeavesNothingOfTheLongerOne() {
  StandInGame game("Fallout 4", "Fallout4.exe");
  QVERIFY(game.WaitUntilReady());
  RunConsoleCommand("player.additem 0000000F 100000");
  RunConsoleCommand("tgm");
  QCOMPARE(game.CommandFileBytes(), QByteArray("tgm"));
  QVERIFY(game.WaitForLine("JX " + QString::fromLatin1(QByteArray("tgm").toHex())));
}

void ConsoleBridgeTest::mainWindowClosedDuringTheLookup() {
  StandInGame game("Fallout 4", "Fallout4.exe");
  QVERIFY(game.WaitUntilReady());
  // A close click waiting in the queue: handled in the lookup's one dispatch.
  QWidget* window = mainWindow_.release();
  // Queued, so the deletion runs only when events are dispatched, here inside the bridge's
  // processEvents call.
  QMetaObject::invokeMethod(
      qApp, [window] { delete window; }, Qt::QueuedConnection);

  RunConsoleCommand("player.additem 0000000F 1");

  // The window was deleted during the call, and the command still reached the game.
  QVERIFY(!mainWindowGuard_);
  QVERIFY(game.WaitForLine("console closed"));
  QCOMPARE(game.Keys(), kCommandKeys);
  QCOMPARE(game.CommandFileBytes(), QByteArray("player.additem 0000000F 1"));
}

void ConsoleBridgeTest::noGameWindowShowsOnlyTheFirstMessage_data() {
  QTest::addColumn<bool>("gameProcessRuns");
  QTest::newRow("no game at all") << false;
  QTest::newRow("game process without its window") << true;
}

void ConsoleBridgeTest::noGameWindowShowsOnlyTheFirstMessage() {
  QFETCH(bool, gameProcessRuns);
  std::unique_ptr<StandInGame> game;
  if (gameProcessRuns) {
    // With --no-window the game process runs but shows no window.
    game = std::make_unique<StandInGame>("Fallout 4", "Fallout4.exe", QStringList{"--no-window"});
    QVERIFY(game->WaitUntilReady());
  }

  RunConsoleCommand("player.additem 0000000F 1");

  // Only the first message is shown, although the folder lookup also ran, as the dispatch count
  // confirms.
  QCOMPARE(boxes_.size(), 1);
  QCOMPARE(boxes_[0].text, kGameNotRunning);
  QCOMPARE(boxes_[0].caption, QByteArray("Error"));
  QCOMPARE(boxes_[0].flags, kExclamationTaskModal);
  QCOMPARE(eventDispatches_, 1);  // the folder lookup ran all the same
  // With the process running but no window, no command file appears in its folder.
  if (game) QVERIFY(!QFile::exists(game->CommandFile()));
}

void ConsoleBridgeTest::gameWindowWithoutGameProcessShowsTheFolderMessage() {
  // A window is present, but no process of the game's name is running.
  StandInGame game("Some Game", "Game.bin");
  QVERIFY(game.WaitUntilReady());

  RunConsoleCommand("player.additem 0000000F 1");

  QCOMPARE(boxes_.size(), 1);
  QCOMPARE(boxes_[0].text, kGameFolderNotFound);
  QCOMPARE(boxes_[0].caption, QByteArray("Error"));
  QCOMPARE(boxes_[0].flags, kExclamationTaskModal);
  QVERIFY(!QFile::exists(game.CommandFile()));
  // No key at all reaches the window.
  QCOMPARE(game.Keys(), QStringList());
}

void ConsoleBridgeTest::unreadableGameProcessGivesNoFolder() {
  QTemporaryDir folder;
  const QString path = folder.filePath("Fallout4.exe");
  QVERIFY(QFile::copy(STAND_IN_GAME, path));
  // The zombie keeps a process of the game's name in the list, but its executable path cannot be
  // read.
  ZombieGame zombie(path);

  // The lookup gives the empty text instead of a folder.
  QCOMPARE(QByteArray::fromStdString(GetGameFolder()), QByteArray());
}

void ConsoleBridgeTest::escapedCharactersArriveAsThemselves() {
  StandInGame game("Fallout 4", "Fallout4.exe");
  QVERIFY(game.WaitUntilReady());
  // This test sends keys without RunConsoleCommand, so it brings the game's window forward itself.
  PutWindowInForeground(win::FindWindowExA(nullptr, nullptr, "Fallout4", "Fallout4"));
  const Text original = "a+b^c%d~e{x}(y)[z]";

  PressKey(VK_OEM_3, 0);  // a full stroke opens the console
  Text typed = original;
  SendKeysText(typed);
  PressKey(VK_RETURN, 3);

  // Each of + ^ % ~ and the braces, parentheses and brackets must arrive as itself.
  QVERIFY(game.WaitForLine("console ran " + QString::fromStdString(original)));
}

int main(int argc, char** argv) {
  // Without an X display there is no server to test against, so the skip status is returned before
  // QApplication is created.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return kSkipped;
  QApplication application(argc, argv);
  ConsoleBridgeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ConsoleBridgeTest.moc"
