# Windows' window, keyboard, process and automation services on X11 + XTest
# and /proc.
find_package(X11 REQUIRED COMPONENTS Xtst)

add_library(karvenlo_platform_desktop STATIC
  linux/X11Connection.cpp
  linux/X11Keys.cpp
  linux/WinWindow.cpp
  linux/WinKeyboard.cpp
  linux/WinProcess.cpp
  linux/WineProcess.cpp
  linux/WinCom.cpp
  linux/WScriptShell.cpp
)
target_link_libraries(karvenlo_platform_desktop
  PUBLIC karvenlo_platform_files
  PRIVATE X11::X11 X11::Xtst)
