# Checks the built sounds (present, mono 44.1 kHz, unclipped, prompt, the right length and
# loudness, clean loops) and that a recipe renders to the very same file a second time.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ZELMOR_SOUND_CHECK ${CMAKE_SOURCE_DIR}/assets/tools/sound/check_sounds.py)
add_test(NAME assets.sounds COMMAND Python3::Interpreter ${ZELMOR_SOUND_CHECK} ${ZELMOR_ASSET_DIR})
# Two recipes full of random shards and fluttering noise: the seeds must hold.
foreach(name cristalroto bandera)
  add_test(NAME assets.sounds_repeatable.${name}
           COMMAND Python3::Interpreter ${ZELMOR_SOUND_CHECK} ${ZELMOR_ASSET_DIR} --rebuild ${name})
endforeach()
