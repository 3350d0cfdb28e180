# SPDX-License-Identifier: MIT
# The browser build's program: nebo.js and nebo.wasm, with the shipped game
# folder packed beside them (nebo.data) and the page's files copied in.
if(NOT NEBO_WEB_GAME_DIR OR NOT EXISTS ${NEBO_WEB_GAME_DIR}/NEBO31.INT)
  message(FATAL_ERROR "NEBO_WEB_GAME_DIR must name the game folder of a native build (scripts/web makes one)")
endif()
target_link_options(nebo PRIVATE
  # Each screen keeps its own key loop: a wait gives the browser its turn.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=1048576
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXIT_RUNTIME=1 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
  -lidbfs.js -sEXPORTED_RUNTIME_METHODS=callMain
  --js-library ${PROJECT_SOURCE_DIR}/web/nebo-library.js
  "SHELL:--preload-file ${NEBO_WEB_GAME_DIR}@/shipped"
  --exclude-file=${NEBO_WEB_GAME_DIR}/nebo)
set_property(TARGET nebo APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/nebo-library.js)
foreach(page index.html nebo-page.js bench.html licences.html)
  configure_file(${PROJECT_SOURCE_DIR}/web/${page} ${PROJECT_BINARY_DIR}/${page} COPYONLY)
endforeach()
