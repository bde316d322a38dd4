# The Windows build's programs under Wine against the Win32 stand-in game,
# in a prefix of their own (tests/e2e/wine/prefix in the build folder) where
# "WScript.Shell" is the stand-in automation server of this folder: Wine's
# own types nothing. The stand-in and the launcher are built as for the
# Linux build's Wine road test, here with the build's own compilers.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(KARVENLO_WINESERVER NAMES wineserver wineserver64 PATHS /usr/lib/wine REQUIRED)

add_executable(win32_stand_in_game WIN32 StandInGame.c)
add_executable(win32_launcher Launcher.c)
foreach(program win32_stand_in_game win32_launcher)
  set_target_properties(${program} PROPERTIES C_STANDARD 11)
  target_compile_options(${program} PRIVATE -municode)
  target_link_options(${program} PRIVATE -municode)
endforeach()
set_target_properties(win32_stand_in_game PROPERTIES OUTPUT_NAME Fallout4)
set_target_properties(win32_launcher PROPERTIES OUTPUT_NAME launcher)

add_library(wscript_shell_stand_in MODULE WScriptShellStandIn.cpp)
set_target_properties(wscript_shell_stand_in PROPERTIES PREFIX "")
# The prefix has none of mingw's runtime DLLs.
target_link_options(wscript_shell_stand_in PRIVATE -static)
target_link_libraries(wscript_shell_stand_in PRIVATE ole32 oleaut32 uuid user32)

add_executable(send_console_command SendConsoleCommand.cpp)
target_link_libraries(send_console_command PRIVATE karvenlo_console)

if(NOT TARGET write_road_catalogues)
  add_executable(write_road_catalogues ${CMAKE_SOURCE_DIR}/tests/e2e/app/WriteRoadCatalogues.cpp)
  target_link_libraries(write_road_catalogues PRIVATE karvenlo_test_catalogues)
endif()

set(windows_road_test ${CMAKE_CURRENT_SOURCE_DIR}/windows_road_test.py)
set(windows_environment
  "WINE=${KARVENLO_WINE};WINEBOOT=${KARVENLO_WINEBOOT};WINESERVER=${KARVENLO_WINESERVER}"
  "WINE_PREFIX=${CMAKE_CURRENT_BINARY_DIR}/prefix"
  "WIN32_GAME=$<TARGET_FILE:win32_stand_in_game>;WIN32_LAUNCHER=$<TARGET_FILE:win32_launcher>"
  "WSCRIPT_SHELL_STAND_IN=$<TARGET_FILE:wscript_shell_stand_in>"
  "SEND_CONSOLE_COMMAND=$<TARGET_FILE:send_console_command>"
  "WRITE_CATALOGUES=$<TARGET_FILE:write_road_catalogues>")

# Making the prefix takes about 20 s: once per build folder, before the tests.
karvenlo_add_e2e_test(windows_prefix COMMAND ${Python3_EXECUTABLE} ${windows_road_test} --make-prefix
  ENVIRONMENT "${windows_environment};WINE_LOCALE=zh_CN.UTF-8")
set_tests_properties(windows_prefix PROPERTIES FIXTURES_SETUP windows_prefix)

karvenlo_add_e2e_test(windows_console_bridge COMMAND ${Python3_EXECUTABLE} ${windows_road_test} ConsoleBridgeTest
  ENVIRONMENT "${windows_environment};WINE_LOCALE=zh_CN.UTF-8")
set_tests_properties(windows_console_bridge PROPERTIES FIXTURES_REQUIRED windows_prefix)

# The program itself, where the build makes it (the kit is built: KARVENLO_GUI),
# under a Western locale (code page 1252): it needs no Chinese one.
if(TARGET karvenlo)
  karvenlo_add_e2e_test(windows_road COMMAND ${Python3_EXECUTABLE} ${windows_road_test} ProgramRoadTest
    ENVIRONMENT "${windows_environment};WINE_LOCALE=C.UTF-8;KARVENLO=$<TARGET_FILE:karvenlo>")
  set_tests_properties(windows_road PROPERTIES FIXTURES_REQUIRED windows_prefix)
  karvenlo_add_e2e_test(windows_special_files COMMAND ${Python3_EXECUTABLE} ${windows_road_test} SpecialFileRoadTest
    ENVIRONMENT "${windows_environment};KARVENLO=$<TARGET_FILE:karvenlo>")
  set_tests_properties(windows_special_files PROPERTIES FIXTURES_REQUIRED windows_prefix)
  karvenlo_add_e2e_test(windows_typing COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/windows_typing_test.py
    ENVIRONMENT "${windows_environment};KARVENLO=$<TARGET_FILE:karvenlo>")
  set_tests_properties(windows_typing PROPERTIES FIXTURES_REQUIRED windows_prefix)
endif()
