# The Debian package (make deb, configured with CMAKE_INSTALL_BINDIR=games as Debian keeps its
# games in /usr/games): what the install rules put under /usr, with the distribution's
# packages as its dependencies (the libraries found by dpkg-shlibdeps, the fonts by name).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelmor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zelmor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game about a chess knight")
set(CPACK_PACKAGE_CONTACT "${ZELMOR_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZELMOR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZELMOR_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl (at the first download), SDL_image (at the first picture) and SDL_mixer (beside
# SDL_Init) are loaded by name, so dpkg-shlibdeps does not see them
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-klaudia-berenika, fonts-noto-core, fonts-noto-cjk, libcurl4, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0")
# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; CPack indents each line of this by one space.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Each level of Zelmor is a board of glass squares made by a random knight's
walk. Jump the knight one knight's move at a time and every square it lands
on is painted; paint them all before the clock runs out and a larger board
is waiting, with less time to spare.
.
Up to eight players keep their best score, level and time on one computer.
It plays with the mouse, the keyboard or a game controller.")
include(CPack)
