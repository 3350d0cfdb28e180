# SPDX-License-Identifier: MIT
# The browser build, configured with emcmake (Debian's emscripten):
#
#   emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release
#   cmake --build build-web
#
# It builds the game's layers and the platform's system part to WebAssembly,
# with the browser's tables in place of iconv and FreeType, and the native
# tools it needs on the way (tools/web, built with the host's compiler in
# build-web/host-tools): the literal-escaping step (clang takes no
# -fexec-charset) and the makers of the tables. The browser's host, the rest
# of platform/host.h, is the sources of platform/web/ beside the tables;
# with them the program nebo (nebo.js and nebo.wasm) is linked too.
include(ExternalProject)

find_program(NEBO_HOST_CXX NAMES g++ c++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(NEBO_HOST_TOOLS_DIR ${PROJECT_BINARY_DIR}/host-tools)
set(NEBO_HOST_TOOLS
    ${NEBO_HOST_TOOLS_DIR}/nebo_escape_literals ${NEBO_HOST_TOOLS_DIR}/nebo_make_cp932_table
    ${NEBO_HOST_TOOLS_DIR}/nebo_make_font_table)
ExternalProject_Add(nebo_host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/web
  BINARY_DIR ${NEBO_HOST_TOOLS_DIR}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${NEBO_HOST_CXX}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${NEBO_HOST_TOOLS})
set(NEBO_ESCAPE_TOOL ${NEBO_HOST_TOOLS_DIR}/nebo_escape_literals)
set(NEBO_ESCAPE_TOOL_TARGET nebo_host_tools ${NEBO_ESCAPE_TOOL})

# No threads in the browser build: the sound runs on the page's audio clock.
add_library(Threads::Threads INTERFACE IMPORTED)

# Exceptions end the program (program_end.h) and must reach main.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The platform for the browser: the POSIX part but the converter (emscripten's
# iconv has no CP932), the tables, and the browser's host (nebo_platform_window,
# when its sources are there).
function(nebo_web_platform)
  file(GLOB system CONFIGURE_DEPENDS ${NEBO_SRC}/platform/posix/*.cpp)
  list(FILTER system EXCLUDE REGEX "/os_charset\\.cpp$")
  nebo_code(system ${system})
  target_sources(nebo_platform_system PRIVATE ${system})
  include(${PROJECT_SOURCE_DIR}/cmake/web_tables.cmake)
  nebo_web_tables(nebo_platform_system ${NEBO_HOST_TOOLS_DIR}/nebo_make_cp932_table
                  ${NEBO_HOST_TOOLS_DIR}/nebo_make_font_table nebo_host_tools ${NEBO_HOST_TOOLS})
  file(GLOB window CONFIGURE_DEPENDS ${NEBO_SRC}/platform/web/*.cpp)
  list(FILTER window EXCLUDE REGEX "/platform/web/table_[a-z]*\\.cpp$")
  if(window)
    nebo_code(window ${window})
    add_library(nebo_platform_window STATIC ${window})
    set(NEBO_WEB_HOST ON PARENT_SCOPE)
  else()
    add_library(nebo_platform_window INTERFACE)
    set(NEBO_WEB_HOST OFF PARENT_SCOPE)
    message(STATUS "No browser host in src/platform/web yet: the layers only, no program")
  endif()
  nebo_code_target(nebo_platform_window)
  target_link_libraries(nebo_platform_window INTERFACE nebo_platform_system)
  if(window)
    target_compile_options(nebo_platform_window PRIVATE ${NEBO_WARNINGS})
  endif()
endfunction()
