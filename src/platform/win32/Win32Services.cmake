# Windows' own services: the headers of this folder re-export them, except
# the "A" functions that take or give names, which convert with code page
# 936 (AnsiCodePage.h) and call the wide ones; the GBK codec is this
# folder's too.
add_library(karvenlo_platform_files STATIC
  AnsiCodePage.cpp
  win32/CommandLine.cpp
  win32/GbkCodec.cpp
  win32/WideNames.cpp
  win32/WinEnvironment.cpp
  win32/WinFile.cpp
  win32/WinModule.cpp
)
target_include_directories(karvenlo_platform_files PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(karvenlo_platform_files PUBLIC psapi shell32)  # process memory figures, the command line

add_library(karvenlo_platform_desktop STATIC win32/WinProcess.cpp)
target_link_libraries(karvenlo_platform_desktop PUBLIC karvenlo_platform_files user32 ole32 oleaut32 psapi)
