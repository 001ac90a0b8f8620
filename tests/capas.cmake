# The include directions (engine <- game, the core alone at the bottom of the game), checked
# over every #include of the tree.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME layout.include_directions
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tools/capas.py ${CMAKE_SOURCE_DIR})
