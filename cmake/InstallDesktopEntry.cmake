# Run at install time: the menu entry names the game by its installed path,
# since not every desktop session has the games folder on its PATH, and the
# prefix is known only now (/usr in the .deb, /usr/local by default).
#   SOURCE: the entry with @ALIENBALL_GAME@; OUTPUT: where to write it first
set(ALIENBALL_GAME "${CMAKE_INSTALL_PREFIX}/games/alienball")
configure_file("${SOURCE}" "${OUTPUT}" @ONLY)
file(INSTALL "${OUTPUT}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
