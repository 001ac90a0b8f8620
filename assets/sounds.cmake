# Renders each sound recipe assets/sounds/<name>.txt into ${ZELMOR_ASSET_DIR}/<name>.mp3
# (mono 44.1 kHz) with our own synthesizer; a sound is rebuilt only when its recipe or the
# synthesizer changes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(ZELMOR_SOX sox REQUIRED)
find_program(ZELMOR_LAME lame REQUIRED)

set(ZELMOR_SOUND_TOOL_DIR ${CMAKE_SOURCE_DIR}/assets/tools/sound)
set(ZELMOR_SOUND_TOOLS
  ${ZELMOR_SOUND_TOOL_DIR}/render_sound.py
  ${ZELMOR_SOUND_TOOL_DIR}/layers.py
  ${ZELMOR_SOUND_TOOL_DIR}/dsp.py
  ${ZELMOR_SOUND_TOOL_DIR}/master.py)
file(GLOB ZELMOR_SOUND_RECIPES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.txt)

foreach(recipe ${ZELMOR_SOUND_RECIPES})
  get_filename_component(name ${recipe} NAME_WE)
  set(out ${ZELMOR_ASSET_DIR}/${name}.mp3)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELMOR_ASSET_DIR}
    COMMAND Python3::Interpreter ${ZELMOR_SOUND_TOOL_DIR}/render_sound.py ${recipe} ${out}
    DEPENDS ${recipe} ${ZELMOR_SOUND_TOOLS}
    COMMENT "Sound ${name}.mp3"
    VERBATIM)
  list(APPEND ZELMOR_SOUND_OUTPUTS ${out})
endforeach()
