// Runs the helper processes of these tests and reads what they print.
#pragma once

#include "tests/support/Quoted.h"

#include <cstdio>
#include <string>

// Starts command; Finish() waits for it and gives its output.
class ChildProcess {
 public:
  explicit ChildProcess(const std::string& command) : pipe_(popen(command.c_str(), "r")) {}
  ~ChildProcess() { Finish(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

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
};

inline ProbeLoad ParseProbeLoad(const std::string& line) {
  ProbeLoad load;
  std::sscanf(line.c_str(), "open=%d count=%ld read=%ld failed=%ld memoBlocks=%lld peakKiB=%ld", &load.open,
              &load.count, &load.read, &load.failed, &load.memoBlocks, &load.peakKiB);
  return load;
}

// A load of path by db_read_probe that reads the fields Num and Name.
inline std::string ProbeCommand(const std::string& path, const std::string& password) {
  return std::string(DB_READ_PROBE) + " " + Quoted(path) + " " + Quoted(password) + " Num Name";
}
