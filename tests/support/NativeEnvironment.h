// Environment variables set and read as a program other than Karvenlo sees
// them: values as the system keeps them (bytes here, UTF-16 on Windows), not
// through the "A" functions.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#ifdef _WIN32
#include "platform/win32/WindowsApi.h"
#else
#include <cstdlib>
#endif

inline void SetNativeEnvironment(const char* name, const std::filesystem::path& value) {
#ifdef _WIN32
  SetEnvironmentVariableW(std::filesystem::path(name).c_str(), value.c_str());
#else
  setenv(name, value.c_str(), 1);
#endif
}

inline void RemoveNativeEnvironment(const char* name) {
#ifdef _WIN32
  SetEnvironmentVariableW(std::filesystem::path(name).c_str(), nullptr);
#else
  unsetenv(name);
#endif
}

inline std::optional<std::filesystem::path> NativeEnvironment(const char* name) {
#ifdef _WIN32
  std::wstring value(GetEnvironmentVariableW(std::filesystem::path(name).c_str(), nullptr, 0), L'\0');
  if (value.empty()) return std::nullopt;
  value.resize(
      GetEnvironmentVariableW(std::filesystem::path(name).c_str(), value.data(), static_cast<DWORD>(value.size())));
  return std::filesystem::path(value);
#else
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::filesystem::path(value);
#endif
}
