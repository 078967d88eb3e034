# Installs the game like any desktop application and packs it as a .deb:
#   cmake --install build                 (prefix /usr/local by default)
#   cpack --config build/CPackConfig.cmake  -> build/alienball_<version>_<arch>.deb
include(GNUInstallDirs)

install(TARGETS alienball RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME alienball)
set(CPACK_PACKAGE_VENDOR "alienball developers")
set(CPACK_PACKAGE_CONTACT "alienball developers <alienball@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Paddle, ball and a marching formation of aliens")
set(CPACK_PACKAGE_DESCRIPTION "A small arcade game: keep the ball in play with the paddle and clear wave after wave of a marching alien formation.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries are found by dpkg-shlibdeps; the window-system plugin
# that Qt loads at run time and the font are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
