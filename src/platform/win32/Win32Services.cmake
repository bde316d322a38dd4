# Windows' own services: the headers of this folder re-export them; only the
# GBK codec and the ANSI file names have code of their own.
add_library(karvenlo_platform_files STATIC
  win32/AnsiCodePage.cpp
  win32/GbkCodec.cpp
)
target_include_directories(karvenlo_platform_files PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(karvenlo_platform_files PUBLIC psapi)  # process memory figures

add_library(karvenlo_platform_desktop INTERFACE)
target_link_libraries(karvenlo_platform_desktop INTERFACE karvenlo_platform_files user32 ole32 oleaut32 psapi)
