# A picture of a board in play with a hint showing, for looking at the board's layout by eye:
#   zelmor_foto_tablero board.png [LEVEL] [JUMPS] [SEED] [WIDTH HEIGHT]
# Built with the tests so that it keeps compiling; it is not a test itself.
add_executable(zelmor_foto_tablero ${CMAKE_CURRENT_LIST_DIR}/tools/foto_tablero.cpp)
target_link_libraries(zelmor_foto_tablero PRIVATE zelmor_headless zelmor_engine_sdl)
target_compile_definitions(zelmor_foto_tablero PRIVATE ZELMOR_ASSET_DIR="${ZELMOR_ASSET_DIR}")
