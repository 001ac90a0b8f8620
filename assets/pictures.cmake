# Renders every picture of assets/manifest into ${ZELMOR_ASSET_DIR} at 1x, @2x and @4x.
# Sources are assets/pictures/<stem>.svg, or SVGs the generator in assets/tools writes into the
# build tree. One command per output file keeps the renders parallel and the rebuilds minimal.
find_program(ZELMOR_RSVG rsvg-convert REQUIRED)
# The real ImageMagick converter by its Debian name first, only JPEG portraits need it.
find_program(ZELMOR_CONVERT NAMES convert-im6.q16 convert REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(_art_dir ${CMAKE_SOURCE_DIR}/assets)
set(_art_manifest ${_art_dir}/manifest)
set(_art_tools ${_art_dir}/tools)
set(_art_gen_dir ${CMAKE_BINARY_DIR}/assets-svg)
# A hand-drawn SVG added or removed changes the plan, so the folder is watched.
file(GLOB _art_hand CONFIGURE_DEPENDS ${_art_dir}/pictures/*.svg)
file(GLOB _art_scripts CONFIGURE_DEPENDS ${_art_tools}/*.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${_art_manifest} ${_art_tools}/make_pictures.py)

execute_process(
  COMMAND ${Python3_EXECUTABLE} ${_art_tools}/make_pictures.py --manifest ${_art_manifest}
          --pictures ${_art_dir}/pictures --plan ${_art_gen_dir}
  OUTPUT_VARIABLE _art_plan RESULT_VARIABLE _art_rc)
if(NOT _art_rc EQUAL 0)
  message(FATAL_ERROR "assets/manifest could not be read")
endif()
string(REPLACE "\n" ";" _art_plan "${_art_plan}")

# All generated sources come from one run of the generator; it rewrites only changed files, and
# Ninja then re-renders only the pictures whose source really changed.
set(_art_generated "")
foreach(_line IN LISTS _art_plan)
  if(_line MATCHES "^[^|]+\\|([^|]+)\\|gen\\|")
    list(APPEND _art_generated ${CMAKE_MATCH_1})
  endif()
endforeach()
if(_art_generated)
  add_custom_command(
    OUTPUT ${_art_generated}
    COMMAND ${Python3_EXECUTABLE} ${_art_tools}/make_pictures.py --manifest ${_art_manifest}
            --pictures ${_art_dir}/pictures --out ${_art_gen_dir}
    DEPENDS ${_art_scripts} ${_art_manifest}
    COMMENT "Drawing the generated picture sources"
    VERBATIM)
endif()

set(_art_suffixes 1x @2x @4x)
foreach(_line IN LISTS _art_plan)
  if(_line STREQUAL "")
    continue()
  endif()
  string(REPLACE "|" ";" _f "${_line}")
  list(GET _f 0 _name)
  list(GET _f 1 _src)
  string(REGEX REPLACE "\\.[a-z]+$" "" _stem "${_name}")
  string(REGEX MATCH "[a-z]+$" _ext "${_name}")
  foreach(_i 0 1 2)
    math(EXPR _wi "3 + 2 * ${_i}")
    math(EXPR _hi "4 + 2 * ${_i}")
    list(GET _f ${_wi} _w)
    list(GET _f ${_hi} _h)
    list(GET _art_suffixes ${_i} _sfx)
    if(_sfx STREQUAL "1x")
      set(_sfx "")
    endif()
    set(_out ${ZELMOR_ASSET_DIR}/${_stem}${_sfx}.${_ext})
    if(_ext STREQUAL "jpg")
      # Portraits and posters are photographs in the game's eyes: flattened on white, no metadata.
      set(_tmp ${CMAKE_BINARY_DIR}/assets-tmp/${_stem}${_sfx}.png)
      add_custom_command(
        OUTPUT ${_out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELMOR_ASSET_DIR} ${CMAKE_BINARY_DIR}/assets-tmp
        COMMAND ${ZELMOR_RSVG} -w ${_w} -h ${_h} -b white -o ${_tmp} ${_src}
        COMMAND ${ZELMOR_CONVERT} ${_tmp} -strip -quality 92 ${_out}
        DEPENDS ${_src}
        VERBATIM)
    else()
      add_custom_command(
        OUTPUT ${_out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELMOR_ASSET_DIR}
        COMMAND ${ZELMOR_RSVG} -w ${_w} -h ${_h} -o ${_out} ${_src}
        DEPENDS ${_src}
        VERBATIM)
    endif()
    list(APPEND ZELMOR_PICTURE_OUTPUTS ${_out})
  endforeach()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/gallery.cmake)
