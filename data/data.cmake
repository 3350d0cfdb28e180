# SPDX-License-Identifier: MIT
# The shipped data: the tool nebo_data turns the sources in data/ into the
# files of the game folder build/game (NEBO31.INT, the new-machine data file,
# BGM/*.MCS and the empty SAVE and REPORT folders), with the game's own
# writers, so they are written exactly as the game writes its files.
set(NEBO_GAME_DIR ${PROJECT_BINARY_DIR}/game)
set(NEBO_DATA_DIR ${PROJECT_SOURCE_DIR}/data)

file(GLOB NEBO_DATA_TOOL_SOURCES CONFIGURE_DEPENDS ${NEBO_DATA_DIR}/tool/*.cpp)
file(GLOB NEBO_DATA_TOOL_HEADERS CONFIGURE_DEPENDS ${NEBO_DATA_DIR}/tool/*.h)
nebo_code(NEBO_DATA_TOOL_SOURCES ${NEBO_DATA_TOOL_SOURCES})
nebo_code(NEBO_DATA_TOOL_HEADERS ${NEBO_DATA_TOOL_HEADERS})
add_executable(nebo_data ${NEBO_DATA_TOOL_SOURCES})
nebo_code_target(nebo_data)
# The tool reads the pictures of data/ with libpng itself.
target_include_directories(nebo_data PRIVATE ${NEBO_CODE_SRC})
target_link_libraries(nebo_data PRIVATE nebo_all PNG::PNG)

file(GLOB NEBO_DATA_SOURCES CONFIGURE_DEPENDS
     ${NEBO_DATA_DIR}/*.txt ${NEBO_DATA_DIR}/pictures/*.txt ${NEBO_DATA_DIR}/bgm/*.mml)
file(GLOB NEBO_TUNE_SOURCES CONFIGURE_DEPENDS ${NEBO_DATA_DIR}/bgm/*.mml)
set(NEBO_GAME_FILES ${NEBO_GAME_DIR}/NEBO31.INT ${NEBO_GAME_DIR}/SHINDAI.DAT ${NEBO_GAME_DIR}/.shipped)
foreach(tune ${NEBO_TUNE_SOURCES})
  get_filename_component(name ${tune} NAME_WE)
  string(TOUPPER ${name} name)
  list(APPEND NEBO_GAME_FILES ${NEBO_GAME_DIR}/BGM/${name}.MCS)
endforeach()

add_custom_command(
  OUTPUT ${NEBO_GAME_FILES}
  COMMAND nebo_data --source ${NEBO_DATA_DIR} --out ${NEBO_GAME_DIR}
  DEPENDS nebo_data ${NEBO_DATA_SOURCES}
  COMMENT "Building the game folder's data files"
  VERBATIM)
add_custom_target(nebo_game_data ALL DEPENDS ${NEBO_GAME_FILES})

# The game folder runs as it is: build/game/nebo is the program.
add_custom_command(TARGET nebo POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NEBO_GAME_DIR}
  COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:nebo> ${NEBO_GAME_DIR}/nebo
  VERBATIM)

# The tests read the shipped files from the game folder.
function(nebo_data_for_tests)
  if(TARGET nebo_tests)
    add_dependencies(nebo_tests nebo_game_data)
  endif()
endfunction()
cmake_language(DEFER CALL nebo_data_for_tests)
