# The simulator as a tool: the lines it must refuse (a table of cases, each "error: LINE:
# reason" and status 1), and its --help, whose tables the README shows.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME sim.malformed_lines
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tools/lineas_malas.py $<TARGET_FILE:zelmor-sim>
                 ${CMAKE_CURRENT_LIST_DIR}/sim/lineas_malas.txt)
add_test(NAME sim.help_is_the_readme
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tools/ayuda_sim.py $<TARGET_FILE:zelmor-sim>
                 ${CMAKE_SOURCE_DIR}/README.md)
set_tests_properties(sim.malformed_lines sim.help_is_the_readme PROPERTIES TIMEOUT 300)
add_test(NAME sim.strict_assets_missing_picture
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tools/sin_dibujo.py $<TARGET_FILE:zelmor-sim>
                 ${ZELMOR_ASSET_DIR})
set_tests_properties(sim.strict_assets_missing_picture PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
