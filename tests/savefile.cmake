# Extra tests of the saved-state file: a process killed in the middle of saving, and a short
# fuzz run of the reader. The fuzz target is compiled by clang on its own command line, so the
# project's compiler and flags (g++, or the sanitizer build) are not touched by it.

get_filename_component(zelmor_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

add_executable(zelmor_guardado_interrumpido ${CMAKE_CURRENT_LIST_DIR}/tools/guardado_interrumpido.cpp)
target_link_libraries(zelmor_guardado_interrumpido PRIVATE zelmor_game)
add_test(NAME savefile.kill_during_save
         COMMAND zelmor_guardado_interrumpido ${CMAKE_CURRENT_BINARY_DIR}/guardado-interrumpido 200)
set_tests_properties(savefile.kill_during_save PROPERTIES TIMEOUT 60)

set(ZELMOR_FUZZ_SECONDS 10 CACHE STRING "Seconds of the fuzz smoke run of the data.txt reader")
find_program(ZELMOR_CLANGXX NAMES clang++ clang++-14)

# Can this clang link a libFuzzer program with AddressSanitizer? (Debian: libclang-rt-*-dev.)
# Probed again whenever the compiler found changes.
if(ZELMOR_CLANGXX AND NOT "${ZELMOR_CLANG_FUZZER_PROBED}" STREQUAL "${ZELMOR_CLANGXX}")
  set(probe ${CMAKE_CURRENT_BINARY_DIR}/fuzz-probe.cpp)
  file(WRITE ${probe} "#include <cstdint>\n#include <cstddef>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n")
  execute_process(COMMAND ${ZELMOR_CLANGXX} -fsanitize=fuzzer,address,undefined ${probe} -o ${CMAKE_CURRENT_BINARY_DIR}/fuzz-probe
                  RESULT_VARIABLE probe_rc OUTPUT_QUIET ERROR_QUIET)
  if(probe_rc EQUAL 0)
    set(ZELMOR_CLANG_FUZZER_OK ON CACHE INTERNAL "")
  else()
    set(ZELMOR_CLANG_FUZZER_OK OFF CACHE INTERNAL "")
  endif()
  set(ZELMOR_CLANG_FUZZER_PROBED "${ZELMOR_CLANGXX}" CACHE INTERNAL "")
endif()

if(ZELMOR_CLANGXX AND ZELMOR_CLANG_FUZZER_OK)
  set(fuzz_bin ${CMAKE_CURRENT_BINARY_DIR}/fuzz_leer_datos)
  set(fuzz_work ${CMAKE_CURRENT_BINARY_DIR}/fuzz-leer-datos)
  set(fuzz_sources
      ${CMAKE_CURRENT_LIST_DIR}/fuzz/leer_datos_fuzz.cpp
      ${zelmor_root}/game/core/datos.cpp
      ${zelmor_root}/game/core/decimales.cpp
      ${zelmor_root}/game/core/jugador.cpp
      ${zelmor_root}/engine/files.cpp)
  file(GLOB fuzz_headers ${zelmor_root}/game/core/*.hpp)
  list(APPEND fuzz_headers ${zelmor_root}/engine/files.hpp)
  add_custom_command(
    OUTPUT ${fuzz_bin}
    COMMAND ${ZELMOR_CLANGXX} -std=c++20 -O1 -g -fno-omit-frame-pointer
            -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
            -I${zelmor_root} ${fuzz_sources} -o ${fuzz_bin}
    DEPENDS ${fuzz_sources} ${fuzz_headers}
    COMMENT "Building the data.txt fuzz target with clang"
    VERBATIM)
  add_custom_target(zelmor_fuzz_leer_datos ALL DEPENDS ${fuzz_bin})

  # New inputs go to the build tree; the seeds in the source tree are only read.
  file(MAKE_DIRECTORY ${fuzz_work}/corpus)
  add_test(NAME savefile.fuzz_leer_datos
           COMMAND ${fuzz_bin} -max_total_time=${ZELMOR_FUZZ_SECONDS} -max_len=4096 -timeout=10
                   -rss_limit_mb=2048 -print_final_stats=1
                   -dict=${CMAKE_CURRENT_LIST_DIR}/fuzz/datos.dict
                   -artifact_prefix=${fuzz_work}/
                   ${fuzz_work}/corpus ${CMAKE_CURRENT_LIST_DIR}/fuzz/corpus)
  # A small quarantine keeps the run near 60 MB instead of 400 on a small CI machine.
  set_tests_properties(savefile.fuzz_leer_datos PROPERTIES TIMEOUT 120
                       ENVIRONMENT "ASAN_OPTIONS=quarantine_size_mb=16:detect_leaks=1")
else()
  add_test(NAME savefile.fuzz_leer_datos
           COMMAND sh -c "echo 'skipped: clang++ with libFuzzer and AddressSanitizer not found (Debian: clang libclang-rt-14-dev)'; exit 77")
  set_tests_properties(savefile.fuzz_leer_datos PROPERTIES SKIP_RETURN_CODE 77)
endif()
