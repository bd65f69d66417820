find_package(PkgConfig REQUIRED)

# Nearly every file reads these, and reading them once halves the build. Without the time stamp ccache can keep the result.
set(PIZZERIA_COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <span> <stdexcept> <string>
  <variant> <vector> <fmt/core.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp> <nlohmann/json_fwd.hpp>)
function(pizzeria_precompile target)
  target_precompile_headers(${target} PRIVATE ${PIZZERIA_COMMON_HEADERS} ${ARGN})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()

# Makes the library of a top-level folder from every source file in it but Main.cpp.
function(pizzeria_folder name)
  cmake_parse_arguments(FOLDER "" "" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${FOLDER_USES})
  pizzeria_precompile(${name})
endfunction()
