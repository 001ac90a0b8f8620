# `gallery`: a contact sheet of every picture (build/gallery.png), two mock screens made of the
# pictures, and a listing of the built sounds. Never part of the default build.
find_program(ZELMOR_MONTAGE montage)
set(_gallery_png ${CMAKE_BINARY_DIR}/gallery.png)
if(ZELMOR_MONTAGE)
  add_custom_command(
    OUTPUT ${_gallery_png}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/assets/tools/gallery.py
            --manifest ${CMAKE_SOURCE_DIR}/assets/manifest --assets ${ZELMOR_ASSET_DIR}
            --out ${_gallery_png} --montage ${ZELMOR_MONTAGE} --rsvg ${ZELMOR_RSVG}
    DEPENDS ${ZELMOR_PICTURE_OUTPUTS} ${CMAKE_SOURCE_DIR}/assets/tools/gallery.py
    COMMENT "Contact sheet of the pictures"
    VERBATIM)
  set(_gallery_deps ${_gallery_png})
else()
  set(_gallery_deps ${ZELMOR_PICTURE_OUTPUTS})
  message(STATUS "montage (imagemagick) not found: `gallery` lists the sounds only")
endif()
add_custom_target(gallery
  COMMAND sh ${CMAKE_SOURCE_DIR}/assets/tools/list_sounds.sh ${ZELMOR_ASSET_DIR}
  DEPENDS ${_gallery_deps}
  VERBATIM)
# The sounds come from assets/sounds.cmake; building everything first lets the listing see them.
add_dependencies(gallery zelmor_assets)
