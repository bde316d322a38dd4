# The Win32 kit's drawing, in a library of its own so that its tests need no
# window: include() this where the kit's Win32 library is made and link
# karvenlo_exui_paint there.
if(NOT TARGET karvenlo_exui_paint)
  add_library(karvenlo_exui_paint STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Painting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Layer.cpp
  )
  target_include_directories(karvenlo_exui_paint PUBLIC ${CMAKE_SOURCE_DIR}/src)
  # AlphaBlend is in msimg32.
  target_link_libraries(karvenlo_exui_paint PUBLIC karvenlo_runtime karvenlo_platform_files gdi32 msimg32 user32)
endif()
