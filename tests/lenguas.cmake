# One walk through the first screens in each language (tests/lenguas/recorrido.sim.in with the
# language's code), so that every language is looked at the same way.
foreach(lengua en es fr de it pt nl pl el tr ru ja zh-Hans zh-Hant ko ar)
  set(LENGUA ${lengua})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/lenguas/recorrido.sim.in
                 ${CMAKE_CURRENT_BINARY_DIR}/lenguas/recorrido-${lengua}.sim @ONLY)
  add_test(NAME scenario.lengua.${lengua}
           COMMAND zelmor-sim --strict-assets ${CMAKE_CURRENT_BINARY_DIR}/lenguas/recorrido-${lengua}.sim
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/lenguas)
  set_tests_properties(scenario.lengua.${lengua} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endforeach()
