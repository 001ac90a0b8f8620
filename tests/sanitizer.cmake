# The sanitizer build's leak report at exit: the desktop game quits with status 0 though the
# system's libraries leak (cmake/lsan.supp), and a leak of ours still fails. Both need an X
# display: each runs under a private Xvfb, and is skipped without xvfb-run.
if(NOT ZELMOR_SANITIZE)
  return()
endif()

add_executable(zelmor_fuga ${CMAKE_CURRENT_LIST_DIR}/tools/fuga.cpp)
target_link_libraries(zelmor_fuga PRIVATE zelmor_engine_sdl)
zelmor_sanitized(zelmor_fuga)

find_program(ZELMOR_XVFB_RUN xvfb-run)
set(env "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=1;XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/lsan-data")
if(ZELMOR_XVFB_RUN)
  set(xvfb ${ZELMOR_XVFB_RUN} -a -s "-screen 0 1280x2000x24")
  # The game quits by itself once the menu takes taps.
  add_test(NAME sanitizer.desktop_quits_without_a_leak_report
           COMMAND ${xvfb} $<TARGET_FILE:zelmor> --bench-startup)
  # A leak of ours is reported, alone and with its place, and the program fails.
  add_test(NAME sanitizer.a_leak_of_ours_still_fails
           COMMAND sh -c "out=$(\"$@\" 2>&1); rc=$?; echo \"$out\"; [ $rc -ne 0 ] && [ $(echo \"$out\" | grep -c 'Direct leak') = 1 ] && echo \"$out\" | grep -q 'in main .*fuga.cpp'"
                   sh ${xvfb} $<TARGET_FILE:zelmor_fuga>)
  set_tests_properties(sanitizer.desktop_quits_without_a_leak_report sanitizer.a_leak_of_ours_still_fails
                       PROPERTIES ENVIRONMENT "${env}" TIMEOUT 120)
else()
  foreach(name desktop_quits_without_a_leak_report a_leak_of_ours_still_fails)
    add_test(NAME sanitizer.${name} COMMAND sh -c "echo 'skipped: xvfb-run not found (Debian: xvfb)'; exit 77")
    set_tests_properties(sanitizer.${name} PROPERTIES SKIP_RETURN_CODE 77)
  endforeach()
endif()
