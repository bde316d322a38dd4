// A stand-in for the game, built as an executable named Fallout4.exe: a
// top-level window of class and title "Fallout4" whose console behaves like
// the game's. The console key (grave) opens and closes it, typed characters
// collect on its line, Return runs the line, and the line "bat JX" reads the
// file JX from this program's own folder.
//
// Everything it sees goes, one line each, to stand-in.log in its folder:
//   ready                     the window is mapped
//   down <keysym> / up <keysym>   every key press and release
//   console open / console closed
//   console ran <line>        Return pressed with the console open
//   JX <hex bytes> / JX missing   what "bat JX" found
//
// Options: --no-window runs as a process without a window until killed;
// --exit-at-once ends at once (a test keeps it as a zombie).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <unistd.h>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr const char* kGameName = "Fallout4";
constexpr const char* kLogName = "stand-in.log";
constexpr const char* kCommandLine = "bat JX";
constexpr const char* kCommandFileName = "JX";

std::string OwnFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return ".";
  const std::string exe(path, static_cast<size_t>(length));
  return exe.substr(0, exe.rfind('/'));
}

class Log {
 public:
  explicit Log(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {}
  ~Log() {
    if (file_ != nullptr) std::fclose(file_);
  }
  void Line(const std::string& line) {
    if (file_ == nullptr) return;
    std::fprintf(file_, "%s\n", line.c_str());
    std::fflush(file_);
  }

 private:
  std::FILE* file_;
};

std::string HexOf(const std::string& bytes) {
  std::string hex;
  char pair[3];
  for (unsigned char byte : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", byte);
    hex += pair;
  }
  return hex;
}

void RunCommandFile(const std::string& folder, Log& log) {
  std::ifstream file(folder + "/" + kCommandFileName, std::ios::binary);
  if (!file) {
    log.Line("JX missing");
    return;
  }
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  log.Line("JX " + HexOf(bytes));
}

Window CreateGameWindow(Display* display) {
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 100, 100, 320, 240, 0,
                                            BlackPixel(display, screen), WhitePixel(display, screen));
  XClassHint hint{const_cast<char*>(kGameName), const_cast<char*>(kGameName)};
  XSetClassHint(display, window, &hint);
  XStoreName(display, window, kGameName);
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(kGameName), static_cast<int>(std::strlen(kGameName)));
  XSelectInput(display, window, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
  XMapRaised(display, window);
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string option = argc > 1 ? argv[1] : "";
  if (option == "--exit-at-once") return 0;
  const std::string folder = OwnFolder();
  Log log(folder + "/" + kLogName);
  if (option == "--no-window") {
    log.Line("ready");
    for (;;) pause();
  }

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  CreateGameWindow(display);

  bool consoleOpen = false;
  std::string line;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify) log.Line("ready");
    if (event.type != KeyPress && event.type != KeyRelease) continue;

    char typed[8] = {};
    KeySym keysym = NoSymbol;
    const int length = XLookupString(&event.xkey, typed, sizeof typed, &keysym, nullptr);
    const char* name = XKeysymToString(keysym);
    const bool press = event.type == KeyPress;
    log.Line(std::string(press ? "down " : "up ") + (name != nullptr ? name : "?"));
    if (!press) continue;

    if (keysym == XK_grave) {
      consoleOpen = !consoleOpen;
      line.clear();
      log.Line(consoleOpen ? "console open" : "console closed");
    } else if (consoleOpen && keysym == XK_Return) {
      log.Line("console ran " + line);
      if (line == kCommandLine) RunCommandFile(folder, log);
      line.clear();
    } else if (consoleOpen && length == 1 && typed[0] >= ' ') {
      line += typed[0];
    }
  }
}
