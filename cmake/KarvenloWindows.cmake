# The Windows build (cmake/mingw-w64-x86_64.cmake): every program of the
# build that runs here (make_catalogue for the demo catalogues, the tests)
# runs through Wine, and GoogleTest is built from Debian's sources with the
# cross compiler.
find_program(KARVENLO_WINE wine REQUIRED)
find_program(KARVENLO_WINEBOOT wineboot REQUIRED)
set(KARVENLO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
configure_file(${CMAKE_SOURCE_DIR}/cmake/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
  @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

if(NOT BUILD_TESTING)
  return()
endif()
if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources are missing: install Debian's googletest package")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
# Makes GTest::gtest and GTest::gtest_main, as find_package(GTest) does.
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Listing the tests starts Wine: done when ctest runs, not after each link.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
