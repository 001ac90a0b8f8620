# What an installed game brings besides its program: the pictures and sounds, the launcher,
# the software-centre entry, the icons, the manual page and the licence; the install rules for
# all of them, and `make uninstall`; and the Debian package (dist/package.cmake).
set(ZELMOR_APP_ID "io.github.zelmor.zelmor" CACHE STRING "The AppStream id of the game")
set(ZELMOR_HOMEPAGE "https://zelmor.example" CACHE STRING "The game's web site, where the screenshots are published")

set(_dist_src ${CMAKE_SOURCE_DIR}/dist)
set(_dist_out ${CMAKE_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${_dist_out} ${_dist_out}/screenshots ${_dist_out}/en)
configure_file(${_dist_src}/zelmor.metainfo.xml.in ${_dist_out}/en/${ZELMOR_APP_ID}.metainfo.xml @ONLY)

# The launcher and the software centre's entry in every language that translates their texts:
# gettext's msgfmt takes them from the game's own PO files (their entries with no number).
find_program(ZELMOR_MSGFMT msgfmt)
file(GLOB _dist_po CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(_dist_desktop ${_dist_out}/zelmor.desktop)
set(_dist_metainfo ${_dist_out}/${ZELMOR_APP_ID}.metainfo.xml)
if(ZELMOR_MSGFMT)
  add_custom_command(OUTPUT ${_dist_desktop}
    COMMAND ${ZELMOR_MSGFMT} --desktop --template=${_dist_src}/zelmor.desktop -d ${CMAKE_SOURCE_DIR}/po -o ${_dist_desktop}
    DEPENDS ${_dist_src}/zelmor.desktop ${_dist_po} ${CMAKE_SOURCE_DIR}/po/LINGUAS VERBATIM)
  add_custom_command(OUTPUT ${_dist_metainfo}
    COMMAND ${ZELMOR_MSGFMT} --xml --template=${_dist_out}/en/${ZELMOR_APP_ID}.metainfo.xml -d ${CMAKE_SOURCE_DIR}/po -o ${_dist_metainfo}
    DEPENDS ${_dist_out}/en/${ZELMOR_APP_ID}.metainfo.xml ${_dist_po} ${CMAKE_SOURCE_DIR}/po/LINGUAS VERBATIM)
else()  # without gettext the English ones
  message(STATUS "msgfmt not found: the launcher and the metainfo are installed in English")
  add_custom_command(OUTPUT ${_dist_desktop} COMMAND ${CMAKE_COMMAND} -E copy ${_dist_src}/zelmor.desktop ${_dist_desktop}
                     DEPENDS ${_dist_src}/zelmor.desktop VERBATIM)
  add_custom_command(OUTPUT ${_dist_metainfo} COMMAND ${CMAKE_COMMAND} -E copy ${_dist_out}/en/${ZELMOR_APP_ID}.metainfo.xml ${_dist_metainfo}
                     DEPENDS ${_dist_out}/en/${ZELMOR_APP_ID}.metainfo.xml VERBATIM)
endif()
configure_file(${_dist_src}/zelmor.6.in ${_dist_out}/zelmor.6 @ONLY)
set(ZELMOR_MAINTAINER "The Zelmor developers <developers@zelmor.example>" CACHE STRING
    "Who answers for the package: name <address>")
configure_file(${_dist_src}/changelog.in ${_dist_out}/changelog @ONLY)

# One SVG of the knight, rendered at every hicolor size; the window's own icon is one of them,
# kept with the pictures so that the game finds it wherever its data is.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(ZELMOR_RSVG rsvg-convert REQUIRED)
find_program(ZELMOR_GZIP gzip REQUIRED)
set(_icon_svg ${_dist_out}/zelmor.svg)
add_custom_command(
  OUTPUT ${_icon_svg}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/assets/tools/app_icon.py ${_icon_svg}
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/tools/app_icon.py ${CMAKE_SOURCE_DIR}/assets/tools/knight.py
          ${CMAKE_SOURCE_DIR}/assets/tools/svgkit.py
  COMMENT "Drawing the application icon"
  VERBATIM)
set(ZELMOR_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(_icons "")
foreach(size ${ZELMOR_ICON_SIZES})
  set(png ${_dist_out}/icons/${size}x${size}/zelmor.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dist_out}/icons/${size}x${size}
    COMMAND ${ZELMOR_RSVG} -w ${size} -h ${size} -o ${png} ${_icon_svg}
    DEPENDS ${_icon_svg}
    VERBATIM)
  list(APPEND _icons ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
set(ZELMOR_WINDOW_ICON ${ZELMOR_ASSET_DIR}/zelmor-icon.png)
add_custom_command(
  OUTPUT ${ZELMOR_WINDOW_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELMOR_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${_dist_out}/icons/128x128/zelmor.png ${ZELMOR_WINDOW_ICON}
  DEPENDS ${_dist_out}/icons/128x128/zelmor.png
  VERBATIM)
# Debian's manual pages are compressed, without a time stamp so that builds repeat.
add_custom_command(
  OUTPUT ${_dist_out}/zelmor.6.gz
  COMMAND ${ZELMOR_GZIP} -9nkf ${_dist_out}/zelmor.6
  DEPENDS ${_dist_out}/zelmor.6
  VERBATIM)
add_custom_command(
  OUTPUT ${_dist_out}/changelog.gz
  COMMAND ${ZELMOR_GZIP} -9nkf ${_dist_out}/changelog
  DEPENDS ${_dist_out}/changelog
  VERBATIM)
add_custom_target(zelmor_window_icon DEPENDS ${ZELMOR_WINDOW_ICON})
add_custom_target(zelmor_dist ALL DEPENDS ${_icons} ${ZELMOR_WINDOW_ICON} ${_dist_out}/zelmor.6.gz
                  ${_dist_out}/changelog.gz ${_dist_desktop} ${_dist_metainfo})
add_dependencies(zelmor zelmor_window_icon)

install(TARGETS zelmor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ZELMOR_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zelmor)
install(FILES ${_dist_desktop} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_dist_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_dist_out}/zelmor.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# the licence (in Debian's copyright format), where each picture, sound and font comes from
install(FILES ${_dist_src}/copyright ${_dist_src}/CREDITS.md ${_dist_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The metainfo's screenshots, drawn by the simulator, to publish under ZELMOR_HOMEPAGE/screenshots.
add_custom_target(screenshots
  COMMAND $<TARGET_FILE:zelmor-sim> --strict-assets ${_dist_src}/screenshots.sim
  WORKING_DIRECTORY ${_dist_out}/screenshots
  DEPENDS zelmor-sim
  COMMENT "Drawing the screenshots into ${_dist_out}/screenshots")

# Undoes an install by its manifest (install_manifest.txt, written by the last install).
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt -P ${_dist_src}/uninstall.cmake
  COMMENT "Removing what the last install put in place")

include(${_dist_src}/package.cmake)
