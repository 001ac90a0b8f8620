# Builds every picture and sound of the game from its text source into ${ZELMOR_ASSET_DIR}.
# pictures.cmake appends its outputs to ZELMOR_PICTURE_OUTPUTS, sounds.cmake to ZELMOR_SOUND_OUTPUTS.
set(ZELMOR_PICTURE_OUTPUTS "")
set(ZELMOR_SOUND_OUTPUTS "")
include(${CMAKE_SOURCE_DIR}/assets/pictures.cmake OPTIONAL)
include(${CMAKE_SOURCE_DIR}/assets/sounds.cmake OPTIONAL)
add_custom_target(zelmor_assets ALL DEPENDS ${ZELMOR_PICTURE_OUTPUTS} ${ZELMOR_SOUND_OUTPUTS})
