# Helpers that register tests with their ctest label and environment.
#   unit: GoogleTest, pure logic, no display
#   gui:  Qt Test on the offscreen platform with a 1920x1080 screen
#   e2e:  real X11 under Xvfb (scripts/test starts it and exports DISPLAY)

set(KARVENLO_OFFSCREEN_CONFIG ${CMAKE_SOURCE_DIR}/tests/gui/offscreen-1920x1080.json)

# karvenlo_mark_wine_start(<target>): in the Windows build, the test program
# tells the build's wine-run that Wine started it (tests/support/
# WineStartMarker.cpp).
function(karvenlo_mark_wine_start target)
  if(WIN32)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/WineStartMarker.cpp)
  endif()
endfunction()

# karvenlo_add_unit_test(<name> SOURCES ... LIBS ... [LABEL <label>]
# [RESOURCE_LOCK <what>] [RUN_SERIAL]): a GoogleTest executable, labelled
# unit unless told otherwise. RESOURCE_LOCK: the cases share something (a
# file) and run one at a time. RUN_SERIAL: they load the whole machine, and
# run while no other test does.
function(karvenlo_add_unit_test name)
  cmake_parse_arguments(T "RUN_SERIAL" "LABEL;RESOURCE_LOCK" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  add_executable(${name} ${T_SOURCES})
  karvenlo_mark_wine_start(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})  # tests/support/
  set(sharing)
  if(T_RESOURCE_LOCK)
    list(APPEND sharing RESOURCE_LOCK ${T_RESOURCE_LOCK})
  endif()
  if(T_RUN_SERIAL)
    list(APPEND sharing RUN_SERIAL TRUE)
  endif()
  # Names without the parameters' printed bytes: the same on every build, so
  # a failure can be named and run again by name.
  gtest_discover_tests(${name} NO_PRETTY_VALUES PROPERTIES LABELS ${T_LABEL} ${sharing} DISCOVERY_TIMEOUT 30)
endfunction()

# karvenlo_add_gui_test(<name> SOURCES ... LIBS ...): a Qt Test executable.
function(karvenlo_add_gui_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test Qt6::Widgets)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})  # tests/support/
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS gui
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${KARVENLO_OFFSCREEN_CONFIG};QT_QPA_FONTDIR=/usr/share/fonts")
endfunction()

# karvenlo_add_e2e_test(<name> COMMAND ... [ENVIRONMENT ...]): runs under the
# X server named by DISPLAY; skipped (exit 77) when there is none. Each runs
# in a process namespace of its own (tests/e2e/run-isolated), since the game
# lookup sees every process on the machine.
function(karvenlo_add_e2e_test name)
  cmake_parse_arguments(T "" "" "COMMAND;ENVIRONMENT" ${ARGN})
  list(POP_FRONT T_COMMAND program)
  if(TARGET ${program})
    set(program $<TARGET_FILE:${program}>)
  endif()
  add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/run-isolated ${program} ${T_COMMAND})
  set_tests_properties(${name} PROPERTIES LABELS e2e SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;${T_ENVIRONMENT}")
endfunction()
