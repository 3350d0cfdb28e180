# SPDX-License-Identifier: MIT
# Program text is Shift-JIS (CP932) bytes while the sources are UTF-8. g++
# makes those bytes with -fexec-charset=CP932; a compiler without that option
# (clang, the browser's) compiles copies in the build folder in which every
# non-ASCII character of a plain literal is written as the octal escapes of
# its CP932 bytes (fuzz/tool/escape_literals.cpp): the same bytes.
#
# After including this file:
#   NEBO_ESCAPE_LITERALS  ON when the compiler needs the copies
#   NEBO_CHARSET          the compile option for the originals (g++), or empty
#   NEBO_CODE_DIR         the tree whose sources are compiled: the source tree,
#                         or the tree of the copies
#   nebo_code(OUT SOURCES...)  the sources to compile for SOURCES (absolute
#                         paths in the source tree): themselves, or their copies
#   nebo_code_target(TARGET)   makes TARGET wait for the copies
set(NEBO_ESCAPED_DIR ${PROJECT_BINARY_DIR}/escaped)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(NEBO_ESCAPE_LITERALS OFF)
  set(NEBO_CHARSET -fexec-charset=CP932)
  set(NEBO_CODE_DIR ${PROJECT_SOURCE_DIR})
else()
  set(NEBO_ESCAPE_LITERALS ON)
  set(NEBO_CHARSET)
  set(NEBO_CODE_DIR ${NEBO_ESCAPED_DIR})
  # A cross build (the browser's) runs a tool built for the build machine.
  set(NEBO_ESCAPE_TOOL "" CACHE FILEPATH "The literal-escaping tool built for the build machine (cross builds)")
  if(NEBO_ESCAPE_TOOL)
    set(NEBO_ESCAPE_COMMAND ${NEBO_ESCAPE_TOOL})
  else()
    add_executable(nebo_escape_literals ${PROJECT_SOURCE_DIR}/fuzz/tool/escape_literals.cpp)
    set(NEBO_ESCAPE_COMMAND nebo_escape_literals)
  endif()
  add_custom_target(nebo_escaped_sources)
endif()

# Writes the escaped copy of each source under NEBO_ESCAPED_DIR, at the same
# place relative to the tree; the copies' names go into the variable out.
function(nebo_escape_sources out)
  set(copies)
  foreach(source ${ARGN})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    set(copy ${NEBO_ESCAPED_DIR}/${relative})
    add_custom_command(
      OUTPUT ${copy}
      COMMAND ${NEBO_ESCAPE_COMMAND} ${source} ${copy}
      DEPENDS ${NEBO_ESCAPE_COMMAND} ${source}
      VERBATIM)
    get_filename_component(copyDir ${copy} DIRECTORY)
    file(MAKE_DIRECTORY ${copyDir})
    list(APPEND copies ${copy})
  endforeach()
  set(${out} ${copies} PARENT_SCOPE)
endfunction()

function(nebo_code out)
  if(NEBO_ESCAPE_LITERALS)
    nebo_escape_sources(copies ${ARGN})
    # Every copy, headers too, is made before anything compiles.
    string(MD5 tag "${ARGN}")
    add_custom_target(nebo_escaped_${tag} DEPENDS ${copies})
    add_dependencies(nebo_escaped_sources nebo_escaped_${tag})
    set(${out} ${copies} PARENT_SCOPE)
  else()
    set(${out} ${ARGN} PARENT_SCOPE)
  endif()
endfunction()

function(nebo_code_target target)
  if(NEBO_ESCAPE_LITERALS)
    add_dependencies(${target} nebo_escaped_sources)
  endif()
endfunction()
