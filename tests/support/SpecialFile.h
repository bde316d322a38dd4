// Things that are not regular files, standing where a database or its memo
// file is looked for: a pipe whose other end never writes, a folder, a
// device, a socket, a link to itself. A careless open or read of a pipe
// waits for ever; WithPatience runs it on a thread of its own and, when it
// has not returned within a generous bound, releases the pipe so that it
// can, and says that it waited.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <random>
#include <string>
#include <utility>
#include <vector>

enum class SpecialKind { Pipe, PipeWithWriter, Folder, Device, Socket, LinkLoop };

struct SpecialKindCase {
  SpecialKind kind;
  const char* name;
  // Whether an open of it is refused as access denied, as a folder is; the
  // others the system cannot open at all, for reasons of their own.
  bool accessDenied;
};

// The kinds this platform can make.
inline std::vector<SpecialKindCase> SpecialKinds() {
#ifdef _WIN32
  return {{SpecialKind::Pipe, "a named pipe", true}, {SpecialKind::Folder, "a folder", true}};
#else
  return {{SpecialKind::Pipe, "a FIFO", true},      {SpecialKind::PipeWithWriter, "a FIFO with a writer", true},
          {SpecialKind::Folder, "a folder", true},  {SpecialKind::Device, "a link to /dev/zero", true},
          {SpecialKind::Socket, "a socket", false}, {SpecialKind::LinkLoop, "a link to itself", false}};
#endif
}

class SpecialFile {
 public:
  // Made at path; a Windows pipe stands in the pipe file system instead
  // (path() says where), under a name that ends as path does.
  SpecialFile(SpecialKind kind, const std::filesystem::path& path) : kind_(kind), path_(path.string()) {
    std::error_code error;
    switch (kind) {
      case SpecialKind::Folder: made_ = std::filesystem::create_directory(path, error); break;
      case SpecialKind::Device:
        std::filesystem::create_symlink("/dev/zero", path, error);
        made_ = !error;
        break;
      case SpecialKind::LinkLoop:
        std::filesystem::create_symlink(path.filename(), path, error);
        made_ = !error;
        break;
      case SpecialKind::Socket: MakeSocket(); break;
      case SpecialKind::Pipe:
      case SpecialKind::PipeWithWriter: MakePipe(path); break;
    }
  }
  ~SpecialFile() {
    Release();
#ifndef _WIN32
    if (socket_ >= 0) close(socket_);
#endif
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  SpecialFile(const SpecialFile&) = delete;
  SpecialFile& operator=(const SpecialFile&) = delete;

  const std::string& path() const { return path_; }
  bool made() const { return made_; }

  // Lets an open or a read that waits on the pipe return: the pipe's end
  // held here closes; a FIFO's reader waiting for a writer meets one.
  void Release() {
#ifdef _WIN32
    if (server_ != INVALID_HANDLE_VALUE) CloseHandle(server_);
    server_ = INVALID_HANDLE_VALUE;
#else
    if (writer_ >= 0) close(writer_);
    writer_ = -1;
    if (kind_ == SpecialKind::Pipe || kind_ == SpecialKind::PipeWithWriter) {
      const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer >= 0) close(writer);
    }
#endif
  }

 private:
#ifdef _WIN32
  void MakePipe(const std::filesystem::path& path) {
    path_ = "\\\\.\\pipe\\karvenlo-" + std::to_string(std::random_device{}()) + "-" + path.filename().string();
    server_ =
        CreateNamedPipeA(path_.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    made_ = server_ != INVALID_HANDLE_VALUE;
  }
  void MakeSocket() {}
  HANDLE server_ = INVALID_HANDLE_VALUE;
#else
  void MakePipe(const std::filesystem::path& path) {
    made_ = mkfifo(path.c_str(), 0644) == 0;
    // Read and write: holding the FIFO open so waits for nobody.
    if (made_ && kind_ == SpecialKind::PipeWithWriter) writer_ = open(path.c_str(), O_RDWR | O_CLOEXEC);
  }
  void MakeSocket() {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path_.size() >= sizeof address.sun_path) return;
    std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    made_ = socket_ >= 0 && bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  int writer_ = -1;
  int socket_ = -1;
#endif

  SpecialKind kind_;
  std::string path_;
  bool made_ = false;
};

// Far beyond an open that refuses at once, on any machine however busy.
inline constexpr std::chrono::seconds kSpecialFilePatience{10};

// What open() gave, and whether it waited until the file was released.
template <typename Open>
std::pair<std::invoke_result_t<Open>, bool> WithPatience(SpecialFile& file, Open open) {
  auto outcome = std::async(std::launch::async, open);
  const bool waited = outcome.wait_for(kSpecialFilePatience) != std::future_status::ready;
  if (waited) file.Release();
  return {outcome.get(), waited};
}
