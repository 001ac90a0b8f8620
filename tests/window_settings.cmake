# The desktop program's own small pieces, tested without a window: the remembered window file.
add_executable(zelmor_app_tests ${CMAKE_CURRENT_LIST_DIR}/app/ventana_test.cpp
               ${CMAKE_SOURCE_DIR}/app/zelmor/ventana.cpp ${CMAKE_SOURCE_DIR}/app/zelmor/opciones.cpp)
target_link_libraries(zelmor_app_tests PRIVATE zelmor_engine GTest::gtest GTest::gtest_main)
zelmor_sanitized(zelmor_app_tests)
target_compile_definitions(zelmor_app_tests PRIVATE ZELMOR_VERSION="${PROJECT_VERSION}")
gtest_discover_tests(zelmor_app_tests DISCOVERY_TIMEOUT 60)
