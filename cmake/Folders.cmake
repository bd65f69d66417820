find_package(PkgConfig REQUIRED)

# Makes the library of a top-level folder from every source file in it but Main.cpp.
function(pizzeria_folder name)
  cmake_parse_arguments(FOLDER "" "" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${FOLDER_USES})
endfunction()
