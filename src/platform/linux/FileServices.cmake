# Windows' file services on POSIX (files, locks, module path, environment,
# time, GBK texts and names, the command line, the process's memory figures).
add_library(karvenlo_platform_files STATIC
  AnsiCodePage.cpp
  linux/CommandLine.cpp
  linux/GbkCodec.cpp
  linux/LastError.cpp
  linux/WinEnvironment.cpp
  linux/WinModule.cpp
  linux/WinProcessMemory.cpp
  linux/WinError.cpp
  linux/WinFile.cpp
)
target_include_directories(karvenlo_platform_files PUBLIC ${CMAKE_SOURCE_DIR}/src)
