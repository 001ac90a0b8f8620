# The desktop game's command line, run as a player runs it: each row is the arguments, the
# environment, the exit status wanted and a pattern its output must hold. None of these opens
# a window: they all answer before there is one.
set(_cli_runner ${CMAKE_CURRENT_LIST_DIR}/tools/run_cli.cmake)
function(zelmor_cli_test name status pattern)
  # ARGN: "--" then the program's arguments; before it, VAR=VALUE or -VAR (unset) for the environment
  set(env "")
  set(args "")
  set(in_args OFF)
  foreach(a ${ARGN})
    if(in_args)
      list(APPEND args "${a}")
    elseif(a STREQUAL "--")
      set(in_args ON)
    else()
      list(APPEND env "${a}")
    endif()
  endforeach()
  string(REPLACE ";" "|" env "${env}")
  string(REPLACE ";" "|" args "${args}")
  add_test(NAME cli.${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:zelmor> "-DARGS=${args}" "-DENV=${env}"
                   -DSTATUS=${status} "-DPATTERN=${pattern}" -P ${_cli_runner})
  set_tests_properties(cli.${name} PROPERTIES TIMEOUT 30)
endfunction()

zelmor_cli_test(help 0 "^Usage: zelmor \\[OPTION\\]\\.\\.\\..*--window WxH.*--data DIR" -- --help)
zelmor_cli_test(help_short 0 "^Usage: zelmor" -- -h)
zelmor_cli_test(version 0 "^zelmor ${PROJECT_VERSION}\nCopyright \\(C\\) 2026 The Zelmor developers\nLicense MIT" -- --version)
zelmor_cli_test(unknown_option 2 "zelmor: unknown option '--frobnicate'\nUsage: zelmor" -- --frobnicate)
zelmor_cli_test(stray_argument 2 "zelmor: unexpected argument 'level9'\nUsage:" -- level9)
zelmor_cli_test(window_without_size 2 "option '--window' needs a size such as 480x720" -- --window)
zelmor_cli_test(window_too_small 2 "'100x100' is not a window size" -- --window 100x100)
zelmor_cli_test(window_not_a_size 2 "'480by720' is not a window size" -- --window=480by720)
zelmor_cli_test(help_takes_no_value 2 "option '--help' takes no value" -- --help=yes)
zelmor_cli_test(data_missing 2 "^zelmor: --data /nonexistent/zelmor: no such folder\n$" -- --data /nonexistent/zelmor)
zelmor_cli_test(data_env_missing 1 "^zelmor: ZELMOR_DATA_DIR=/nonexistent/zelmor: no such folder\n$"
                ZELMOR_DATA_DIR=/nonexistent/zelmor --)
zelmor_cli_test(build_unreadable 2 "^zelmor: ZELMOR_BUILD: cannot read \"deluxe=2\"" "ZELMOR_BUILD=deluxe=2 platform=ios" --)
# Without a display the game says so and ends instead of playing unseen on SDL's off-screen driver.
zelmor_cli_test(no_display 1 "^zelmor: no display: neither DISPLAY nor WAYLAND_DISPLAY is set"
                -DISPLAY -WAYLAND_DISPLAY -SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/cli-config --)
