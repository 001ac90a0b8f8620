# The files a desktop reads about the game pass the distribution's own validators, and a staged
# install puts every file where a desktop looks for it and an uninstall takes them away again.
if(TARGET zelmor_dist)
  find_program(ZELMOR_DESKTOP_VALIDATE desktop-file-validate REQUIRED)
  find_program(ZELMOR_APPSTREAMCLI appstreamcli REQUIRED)
  find_program(ZELMOR_MAN man REQUIRED)
  add_test(NAME desktop.launcher_valid COMMAND ${ZELMOR_DESKTOP_VALIDATE} ${CMAKE_SOURCE_DIR}/dist/zelmor.desktop)
  # the launcher as installed, with every language's texts
  add_test(NAME desktop.translated_launcher_valid COMMAND ${ZELMOR_DESKTOP_VALIDATE} ${CMAKE_BINARY_DIR}/dist/zelmor.desktop)
  # --no-net: the screenshots' addresses are checked by form only; CI has no network
  add_test(NAME desktop.metainfo_valid
           COMMAND ${ZELMOR_APPSTREAMCLI} validate --no-net --pedantic ${CMAKE_BINARY_DIR}/dist/${ZELMOR_APP_ID}.metainfo.xml)
  add_test(NAME desktop.manual_page_clean
           COMMAND ${ZELMOR_MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${CMAKE_BINARY_DIR}/dist/zelmor.6)
  set_tests_properties(desktop.manual_page_clean PROPERTIES
                       ENVIRONMENT "LC_ALL=C.UTF-8;MANROFFSEQ=;MANWIDTH=80" FAIL_REGULAR_EXPRESSION "warning|error")
  add_test(NAME desktop.staged_install
           COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DSTAGE=${CMAKE_CURRENT_BINARY_DIR}/stage
                   -DAPP_ID=${ZELMOR_APP_ID} -P ${CMAKE_CURRENT_LIST_DIR}/tools/staged_install.cmake)
  set_tests_properties(desktop.staged_install PROPERTIES TIMEOUT 120)
endif()
