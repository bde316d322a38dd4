# Windows' window, keyboard, process and automation services on X11 + XTest
# and /proc.
find_package(X11 REQUIRED COMPONENTS Xtst)

add_library(karvenlo_platform_desktop STATIC
  X11Connection.cpp
  X11Keys.cpp
  WinWindow.cpp
  WinKeyboard.cpp
  WinProcess.cpp
  WineProcess.cpp
  WinCom.cpp
  WScriptShell.cpp
)
target_link_libraries(karvenlo_platform_desktop
  PUBLIC karvenlo_platform_files
  PRIVATE X11::X11 X11::Xtst)
