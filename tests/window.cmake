# The desktop window resized far beyond what the renderer can draw, under a private Xvfb with
# no window manager (nothing else stops the resize). Skipped without xvfb-run and xdotool.
find_program(ZELMOR_XVFB_RUN_W xvfb-run)
find_program(ZELMOR_XDOTOOL xdotool)
if(ZELMOR_XVFB_RUN_W AND ZELMOR_XDOTOOL)
  add_test(NAME window.resized_to_32767_stays_within_the_renderer
           COMMAND ${ZELMOR_XVFB_RUN_W} -a -s "-screen 0 1280x2000x24"
                   ${CMAKE_CURRENT_LIST_DIR}/tools/ventana_enorme.sh $<TARGET_FILE:zelmor>)
else()
  add_test(NAME window.resized_to_32767_stays_within_the_renderer
           COMMAND sh -c "echo 'skipped: xvfb-run or xdotool not found (Debian: xvfb xdotool)'; exit 77")
endif()
set_tests_properties(window.resized_to_32767_stays_within_the_renderer PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
                     ENVIRONMENT "SDL_AUDIODRIVER=dummy;XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/window-data;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/window-config")
