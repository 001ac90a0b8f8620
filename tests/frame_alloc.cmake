# A frame in the steady state allocates nothing: a test program of its own, because it replaces
# the global operator new to count allocations, and that must not reach the other tests.
add_executable(zelmor_frame_alloc_test ${CMAKE_CURRENT_LIST_DIR}/alloc/frame_alloc_test.cpp)
target_link_libraries(zelmor_frame_alloc_test PRIVATE zelmor_headless zelmor_engine_sdl GTest::gtest GTest::gtest_main)
target_compile_definitions(zelmor_frame_alloc_test PRIVATE ZELMOR_ASSET_DIR="${ZELMOR_ASSET_DIR}")
gtest_discover_tests(zelmor_frame_alloc_test DISCOVERY_TIMEOUT 60
                     PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
