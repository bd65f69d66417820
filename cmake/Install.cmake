# The game finds its resources from where its program stands, so these two folders are fixed.
install(TARGETS pizzeria DESTINATION bin)
install(DIRECTORY ${PIZZERIA_RESOURCES} DESTINATION share)

install(FILES ${PIZZERIA_RESOURCES}/files/icon.png DESTINATION share/icons/hicolor/512x512/apps
        RENAME com.orvikgames.pizzeria.png)
# The entry names the program by its full path, which is known only when installing.
install(CODE "
  get_filename_component(PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/app/pizzeria.desktop.in\" \"${PROJECT_BINARY_DIR}/com.orvikgames.pizzeria.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/com.orvikgames.pizzeria.desktop DESTINATION share/applications)
