// Runs the helper processes of these tests and reads what they print.
#pragma once

#include "tests/support/Quoted.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

// A fresh folder of the temporary directory, removed with the object.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& stem)
      : path_(std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Starts command; Finish() waits for it and gives its output.
class ChildProcess {
 public:
  explicit ChildProcess(const std::string& command) : pipe_(popen(command.c_str(), "r")) {}
  ~ChildProcess() { Finish(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line it prints ("" at its end), kept out of Finish()'s output.
  std::string ReadLine() {
    char buffer[256];
    if (pipe_ == nullptr || std::fgets(buffer, sizeof buffer, pipe_) == nullptr) return "";
    return buffer;
  }

  std::string Finish() {
    if (pipe_ == nullptr) return output_;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe_) != nullptr) output_ += buffer;
    exitCode_ = pclose(pipe_);
    pipe_ = nullptr;
    return output_;
  }
  int ExitCode() {
    Finish();
    return exitCode_;
  }

 private:
  FILE* pipe_;
  std::string output_;
  int exitCode_ = -1;
};

// What db_read_probe printed for one load.
struct ProbeLoad {
  int open = 1;
  long count = -1;
  long read = -1;
  long failed = -1;
  long long memoBlocks = -1;
  long peakKiB = -1;
  long milliseconds = -1;
  long waitedMilliseconds = -1;
};

inline ProbeLoad ParseProbeLoad(const std::string& line) {
  ProbeLoad load;
  std::sscanf(line.c_str(), "open=%d count=%ld read=%ld failed=%ld memoBlocks=%lld peakKiB=%ld ms=%ld waitedMs=%ld",
              &load.open, &load.count, &load.read, &load.failed, &load.memoBlocks, &load.peakKiB, &load.milliseconds,
              &load.waitedMilliseconds);
  return load;
}

// A load of path by db_read_probe that reads the fields Num and Name.
inline std::string ProbeCommand(const std::string& path, const std::string& password) {
  return std::string(DB_READ_PROBE) + " " + Quoted(path) + " " + Quoted(password) + " Num Name";
}
