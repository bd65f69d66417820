# The programs look for their resources in ../share/pizzeria, in the build folder as in an installation.
set(PIZZERIA_RESOURCES ${PROJECT_BINARY_DIR}/share/pizzeria)

# Debian's own interpreter is the one that sees Debian's Python packages.
find_program(PIZZERIA_PYTHON python3 HINTS /usr/bin REQUIRED)
file(GLOB_RECURSE bake_inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/* ${PROJECT_SOURCE_DIR}/tools/bake/*.py)
# The list is an input too, so that removing a source removes its product.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/resources.list CONTENT "${bake_inputs}" @ONLY)

add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/resources.stamp
  COMMAND ${PIZZERIA_PYTHON} ${PROJECT_SOURCE_DIR}/tools/bake/bake.py ${PIZZERIA_RESOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/resources.stamp
  DEPENDS ${bake_inputs} ${PROJECT_BINARY_DIR}/resources.list
  COMMENT "Baking pictures, sounds and videos")
add_custom_target(resources ALL DEPENDS ${PROJECT_BINARY_DIR}/resources.stamp)
