# Installs the game like any desktop application and packs it as a .deb:
#   cmake --install build [--strip]       (prefix /usr/local by default)
#   cpack --config build/CPackConfig.cmake  -> build/alienball_<version>_<arch>.deb
# The menu entry, the icons and the AppStream metadata are installed from
# assets/CMakeLists.txt.
include(GNUInstallDirs)

# Games go in the games folder, as Debian's policy has it.
install(TARGETS alienball RUNTIME DESTINATION games)

# The manual page and the changelog, compressed as Debian wants them.
set(compressed_docs)
foreach(doc docs/alienball.6 cmake/deb/changelog)
  get_filename_component(name ${doc} NAME)
  set(compressed ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/${doc} -DOUTPUT=${compressed}
            -P ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/${doc} ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND compressed_docs ${compressed})
endforeach()
add_custom_target(alienball_packaging_docs ALL DEPENDS ${compressed_docs})
install(FILES ${CMAKE_BINARY_DIR}/packaging/alienball.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz cmake/deb/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME alienball)
set(CPACK_PACKAGE_VENDOR "the alienball developers")
# No public address yet: lintian's bogus-mail-host stands until there is one.
set(CPACK_PACKAGE_CONTACT "the alienball developers <alienball@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "paddle, ball and a marching formation of aliens")
# The lines under the summary, each within lintian's 80 columns; CPack
# indents them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A small arcade game in one window: keep the ball in play with the paddle
and clear wave after wave of a marching formation of 28 aliens. The paddle
follows the mouse or steps with the numeric keypad; the mouse buttons speed
the ball up or slow it down.
.
It runs on X11 and, with qt6-wayland, natively on Wayland.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES TRUE)
# The shared libraries are found by dpkg-shlibdeps; the window-system plugin
# that Qt loads at run time and the font are named here, and Qt's Wayland
# plugin, which a Wayland session uses when it is there. Qt's JPEG plugin,
# which decodes the alien picture, comes with libqt6gui6, a library the game
# links; scripts/check-install checks that the package holding the plugin is
# a dependency.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
