# The translators' files become the table of the other languages that the game links in.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB ZELMOR_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(ZELMOR_LENGUAS_CPP ${CMAKE_BINARY_DIR}/generated/lenguas_po.cpp)
add_custom_command(
  OUTPUT ${ZELMOR_LENGUAS_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/po/po_a_cpp.py ${ZELMOR_LENGUAS_CPP} ${ZELMOR_PO_FILES}
  DEPENDS ${CMAKE_SOURCE_DIR}/po/po_a_cpp.py ${ZELMOR_PO_FILES}
  COMMENT "Texts of the other languages from po/*.po"
  VERBATIM)
