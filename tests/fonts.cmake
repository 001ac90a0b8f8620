# The desktop game without its fonts (tools/sin_letras.sh covers a font folder with an empty one
# in a mount namespace): with no face at all it stops at once with status 1 and names the
# packages to install; without its own face it says which, and plays on. Skipped where a mount
# namespace cannot be made.
set(sin_letras ${CMAKE_CURRENT_LIST_DIR}/tools/sin_letras.sh)
add_test(NAME fonts.none_at_all_stops_with_the_packages_to_install
         COMMAND ${sin_letras} /usr/share/fonts 1
                 "install the packages fonts-klaudia-berenika fonts-noto-core fonts-noto-cjk"
                 $<TARGET_FILE:zelmor>)
add_test(NAME fonts.without_its_own_face_the_game_says_so_and_plays
         COMMAND ${sin_letras} /usr/share/fonts/truetype/klaudia-berenika 0
                 "not installed: Berenika .* from fonts-klaudia-berenika"
                 $<TARGET_FILE:zelmor> --bench-startup)
set_tests_properties(fonts.none_at_all_stops_with_the_packages_to_install
                     fonts.without_its_own_face_the_game_says_so_and_plays
                     PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60 ENVIRONMENT
                     "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;HOME=${CMAKE_CURRENT_BINARY_DIR}/fonts-home;XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/fonts-home")
