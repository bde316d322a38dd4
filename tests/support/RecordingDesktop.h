// The console command's test backend: desktop services that type nothing
// and wait for nothing, only record each call as a line, so a test can
// compare a command's whole sequence with the one it expects.
#pragma once

#include "console/RunConsoleCommand.h"
#include "platform/WinKeyboard.h"

#include <cstdint>
#include <string>
#include <vector>

class RecordingDesktop final : public ConsoleDesktop {
 public:
  // Installed for the recorder's lifetime.
  RecordingDesktop() : previous_(InstallConsoleDesktop(this)) {}
  ~RecordingDesktop() override { InstallConsoleDesktop(previous_); }
  RecordingDesktop(const RecordingDesktop&) = delete;
  RecordingDesktop& operator=(const RecordingDesktop&) = delete;

  // What FindTopWindow gives for the game's class and title.
  win::HWND gameWindow = nullptr;
  std::vector<std::string> steps;

  // Handles read as numbers in the steps.
  static std::string Handle(win::HWND window) { return std::to_string(reinterpret_cast<std::uintptr_t>(window)); }

  win::HWND FindTopWindow(const char* className, const char* title) override {
    steps.push_back(std::string("find ") + className + " " + title);
    return gameWindow;
  }
  win::HWND ActivateWindow(win::HWND window) override {
    steps.push_back("activate " + Handle(window));
    return nullptr;
  }
  win::BOOL SetForegroundWindow(win::HWND window) override {
    steps.push_back("foreground " + Handle(window));
    return TRUE;
  }
  void KeyEvent(int virtualKey, bool keyUp) override {
    steps.push_back(std::string(keyUp ? "release " : "press ") + KeyName(virtualKey));
  }
  void SendKeys(const Text& escaped) override { steps.push_back("type " + escaped); }
  void Pause(int milliseconds) override { steps.push_back("pause " + std::to_string(milliseconds)); }

 private:
  static std::string KeyName(int virtualKey) {
    switch (virtualKey) {
      case VK_OEM_3: return "console";
      case VK_RETURN: return "enter";
      default: return std::to_string(virtualKey);
    }
  }

  ConsoleDesktop* previous_;
};
