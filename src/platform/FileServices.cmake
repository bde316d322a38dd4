add_library(karvenlo_platform_files STATIC
  AnsiCodePage.cpp
  GbkCodec.cpp
  LastError.cpp
  WinEnvironment.cpp
  WinModule.cpp
  WinProcessMemory.cpp
  WinError.cpp
  WinFile.cpp
)
target_include_directories(karvenlo_platform_files PUBLIC ${CMAKE_SOURCE_DIR}/src)
