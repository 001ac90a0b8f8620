# Installs the build tree BUILD under the prefix /usr into the empty folder STAGE (DESTDIR), checks
# that each file a desktop and the game look for is there, then uninstalls and checks that
# nothing of the game is left.
file(REMOVE_RECURSE "${STAGE}")
set(ENV{DESTDIR} "${STAGE}")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the install failed: ${rc}")
endif()
foreach(f bin/zelmor share/zelmor/cuadro0.png share/zelmor/cuadro0@4x.png share/zelmor/mov.mp3
          share/zelmor/zelmor-icon.png share/applications/zelmor.desktop share/metainfo/${APP_ID}.metainfo.xml
          share/icons/hicolor/16x16/apps/zelmor.png share/icons/hicolor/512x512/apps/zelmor.png
          share/icons/hicolor/scalable/apps/zelmor.svg share/man/man6/zelmor.6.gz share/doc/zelmor/copyright)
  if(NOT EXISTS "${STAGE}/usr/${f}")
    message(FATAL_ERROR "not installed: /usr/${f}")
  endif()
endforeach()
# the installed program runs on its own (no build tree needed for this)
execute_process(COMMAND ${STAGE}/usr/bin/zelmor --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^zelmor ")
  message(FATAL_ERROR "the installed zelmor --version: ${rc} ${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target uninstall RESULT_VARIABLE rc OUTPUT_QUIET)
file(GLOB_RECURSE left "${STAGE}/*")
if(NOT rc EQUAL 0 OR left)
  message(FATAL_ERROR "the uninstall left: ${left}")
endif()
