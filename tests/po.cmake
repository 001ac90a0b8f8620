# The translators' files: gettext's own checker opens each one, and each language is spelled
# with the distribution's dictionary.
find_program(MSGFMT msgfmt REQUIRED)
file(GLOB PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
foreach(po ${PO_FILES})
  get_filename_component(lengua ${po} NAME_WE)
  add_test(NAME po.msgfmt.${lengua} COMMAND ${MSGFMT} --check -o /dev/null ${po})
endforeach()
add_test(NAME po.spelling
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tools/ortografia.py ${CMAKE_SOURCE_DIR}/po)
