# The translators' files: gettext's own checker opens each one, and each language is spelled
# with the distribution's dictionary. A tree configured before the test packages were installed
# still has the tests: they fail and say what to install.
find_program(MSGFMT msgfmt)
file(GLOB PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
foreach(po ${PO_FILES})
  get_filename_component(lengua ${po} NAME_WE)
  if(MSGFMT)
    add_test(NAME po.msgfmt.${lengua} COMMAND ${MSGFMT} --check -o /dev/null ${po})
  else()
    add_test(NAME po.msgfmt.${lengua} COMMAND sh -c "echo 'msgfmt is not installed: scripts/setup.sh test'; exit 1")
  endif()
endforeach()
add_test(NAME po.spelling
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tools/ortografia.py ${CMAKE_SOURCE_DIR}/po)
# The files the build must refuse, each with its reason.
add_test(NAME po.refused
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tools/po_malos.py ${CMAKE_SOURCE_DIR}/po/po_a_cpp.py)
