# The runtime's services that reach other programs: file writing, the process
# list and automation objects.
add_library(karvenlo_runtime_desktop STATIC
  FileWriting.cpp
  ProcessList.cpp
  Automation.cpp
)
target_link_libraries(karvenlo_runtime_desktop PUBLIC karvenlo_runtime karvenlo_platform_desktop)
