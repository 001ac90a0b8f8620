# The game for a browser, built with emcmake (make web): the desktop's window, engine and game
# over the page's canvas, the libraries built from Debian's sources by scripts/web-deps.sh into
# ZELMOR_WEB_PREFIX, the data packed beside the page. Only the game is built here: the
# simulator and the tests are the desktop tree's.
set(ZELMOR_WEB_PREFIX "$ENV{HOME}/.cache/zelmor-web/prefix" CACHE PATH "Where scripts/web-deps.sh installed the libraries")
option(ZELMOR_WEB_HOOK "Expose zelmor_get() to the page's scripts, for the browser test" OFF)

set(WEB_LIBS SDL2_mixer SDL2_ttf SDL2_image SDL2 harfbuzz freetype png16 jpeg z fribidi)
set(WEB_LIB_FILES "")
foreach(lib ${WEB_LIBS})
  find_library(WEB_LIB_${lib} NAMES ${lib} PATHS ${ZELMOR_WEB_PREFIX}/lib NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT WEB_LIB_${lib})
    message(FATAL_ERROR "lib${lib}.a is not in ${ZELMOR_WEB_PREFIX}/lib: run scripts/web-deps.sh")
  endif()
  list(APPEND WEB_LIB_FILES ${WEB_LIB_${lib}})
endforeach()
add_library(zelmor_web_libs INTERFACE)
target_include_directories(zelmor_web_libs SYSTEM INTERFACE ${ZELMOR_WEB_PREFIX}/include ${ZELMOR_WEB_PREFIX}/include/SDL2
  ${ZELMOR_WEB_PREFIX}/include/freetype2 ${ZELMOR_WEB_PREFIX}/include/harfbuzz ${ZELMOR_WEB_PREFIX}/include/fribidi)
target_link_libraries(zelmor_web_libs INTERFACE ${WEB_LIB_FILES})

# The game throws and catches (a file that cannot be read, a picture that cannot be made).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# engine/web's stand-ins keep the desktop classes' members and need not all of them
add_compile_options(-Wno-unused-private-field)

# The desktop's sources but those done with the computer's programs, fontconfig, libunibreak
# and sockets: engine/web has the browser's.
file(GLOB_RECURSE WEB_ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
list(FILTER WEB_ENGINE_SOURCES EXCLUDE REGEX
  "/engine/(headless/|desktop/(curl_http|tcp_probe|programs)\\.cpp|sdl/(font_lookup|line_breaks)\\.cpp)")
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS game/*.cpp)
include(po/po.cmake)
file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS app/web/*.cpp)
add_executable(zelmor ${WEB_APP_SOURCES} ${WEB_ENGINE_SOURCES} ${GAME_SOURCES} ${ZELMOR_LENGUAS_CPP})
target_include_directories(zelmor PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(zelmor PRIVATE zelmor_web_libs)
if(ZELMOR_WEB_HOOK)
  target_compile_definitions(zelmor PRIVATE ZELMOR_WEB_HOOK)
endif()

# The data: pictures at @2x, sounds, the faces, gathered into pack/ and packed beside the page.
set(WEB_PACK ${CMAKE_BINARY_DIR}/pack)
set(WEB_PACK_STAMP ${CMAKE_BINARY_DIR}/pack.stamp)
file(GLOB WEB_ASSET_FILES CONFIGURE_DEPENDS ${ZELMOR_ASSET_DIR}/*)
add_custom_command(OUTPUT ${WEB_PACK_STAMP}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/app/web/pack_data.py ${ZELMOR_ASSET_DIR} ${WEB_PACK}
          --faces ${CMAKE_SOURCE_DIR}/engine/sdl/ttf_fonts.cpp --po ${CMAKE_SOURCE_DIR}/po
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_PACK_STAMP}
  DEPENDS ${CMAKE_SOURCE_DIR}/app/web/pack_data.py ${CMAKE_SOURCE_DIR}/engine/sdl/ttf_fonts.cpp ${ZELMOR_PO_FILES}
          ${WEB_ASSET_FILES}
  COMMENT "The page's data: pictures, sounds and faces"
  VERBATIM)
add_custom_target(zelmor_web_pack DEPENDS ${WEB_PACK_STAMP})
add_dependencies(zelmor zelmor_web_pack)

# What SDL's audio calls of emscripten's JavaScript (resuming sound at the first gesture, its
# callback); a file, as "$" would reach the build's own tool as one of its variables.
set(WEB_JS_LIBS ${CMAKE_BINARY_DIR}/web-js-libs.json)
file(WRITE ${WEB_JS_LIBS} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

# index.js, index.wasm and index.data beside the page, app/web/index.html, copied as it is.
set_target_properties(zelmor PROPERTIES OUTPUT_NAME index SUFFIX ".js" LINK_DEPENDS "${WEB_PACK_STAMP}")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/app/web/index.html ${CMAKE_BINARY_DIR}/index.html
  DEPENDS ${CMAKE_SOURCE_DIR}/app/web/index.html VERBATIM)
add_custom_target(zelmor_web_page ALL DEPENDS ${CMAKE_BINARY_DIR}/index.html)
target_link_options(zelmor PRIVATE
  "--preload-file=${WEB_PACK}@/data"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString','ccall','addRunDependency','removeRunDependency']"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_JS_LIBS}"
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2)
