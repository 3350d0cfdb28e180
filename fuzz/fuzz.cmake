# SPDX-License-Identifier: MIT
# The libFuzzer targets: one program per fuzz/*.cpp, each with its own
# LLVMFuzzerTestOneInput, against the game library built with clang's
# coverage, AddressSanitizer and UndefinedBehaviorSanitizer.
#
# clang takes no -fexec-charset but UTF-8, so the library and the targets are
# compiled from copies in the build folder in which every non-ASCII character
# of a plain literal is written as the octal escapes of its CP932 bytes: the
# same bytes g++ makes of the originals with -fexec-charset=CP932.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "NEBO_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

# The copies are made as for any compiler without -fexec-charset
# (cmake/escape_literals.cmake).
file(GLOB_RECURSE NEBO_LIB_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
list(REMOVE_ITEM NEBO_LIB_SOURCES ${PROJECT_SOURCE_DIR}/src/main.cpp)
# The browser's host is built by emscripten alone.
list(FILTER NEBO_LIB_SOURCES EXCLUDE REGEX "/src/platform/web/")
file(GLOB NEBO_FUZZ_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/*.cpp ${PROJECT_SOURCE_DIR}/fuzz/*.h)
nebo_escape_sources(NEBO_ESCAPED_LIB ${NEBO_LIB_SOURCES})
nebo_escape_sources(NEBO_ESCAPED_FUZZ ${NEBO_FUZZ_SOURCES})
add_custom_target(nebo_fuzz_escaped DEPENDS ${NEBO_ESCAPED_LIB} ${NEBO_ESCAPED_FUZZ})
add_dependencies(nebo_escaped_sources nebo_fuzz_escaped)

set(NEBO_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)

# The host (src/platform) a library of its own, as in the game's build.
set(NEBO_ESCAPED_HOST ${NEBO_ESCAPED_LIB})
list(FILTER NEBO_ESCAPED_HOST INCLUDE REGEX "/src/platform/")
list(FILTER NEBO_ESCAPED_LIB EXCLUDE REGEX "/src/platform/")
add_library(nebo_fuzz_host STATIC ${NEBO_ESCAPED_HOST})
add_dependencies(nebo_fuzz_host nebo_escaped_sources)
target_include_directories(nebo_fuzz_host PUBLIC ${NEBO_ESCAPED_DIR}/src)
target_compile_options(nebo_fuzz_host PUBLIC ${NEBO_WARNINGS} ${NEBO_FUZZ_FLAGS} PRIVATE -fsanitize=fuzzer-no-link)
target_link_options(nebo_fuzz_host PUBLIC ${NEBO_FUZZ_FLAGS})
target_link_libraries(nebo_fuzz_host PRIVATE PkgConfig::SDL2 Freetype::Freetype PNG::PNG ZLIB::ZLIB)

# The reading of lines and items compares each byte with a line end, a blank
# or a comma, thousands of times a file: traced, those compares cost a third
# of a run and give the mutator nothing it lacks (the bytes are in every
# seed). The text screen likewise compares every printed byte with the lead
# bytes of double-byte characters for each window a load or a message draws.
# Their code keeps its edge coverage; only the compare tracing is off.
set_source_files_properties(${NEBO_ESCAPED_DIR}/src/storage/item_reader.cpp ${NEBO_ESCAPED_DIR}/src/machine/files.cpp
  ${NEBO_ESCAPED_DIR}/src/machine/screen.cpp ${NEBO_ESCAPED_DIR}/src/machine/charset.cpp ${NEBO_ESCAPED_DIR}/src/machine/windows.cpp
  PROPERTIES COMPILE_OPTIONS -fno-sanitize-coverage=trace-cmp)

add_library(nebo_fuzz_lib STATIC ${NEBO_ESCAPED_LIB})
add_dependencies(nebo_fuzz_lib nebo_escaped_sources)
target_include_directories(nebo_fuzz_lib PUBLIC ${NEBO_ESCAPED_DIR}/src)
target_compile_options(nebo_fuzz_lib PUBLIC ${NEBO_WARNINGS} ${NEBO_FUZZ_FLAGS} PRIVATE -fsanitize=fuzzer-no-link)
target_compile_definitions(nebo_fuzz_lib PUBLIC NEBO_VERSION="${PROJECT_VERSION}")
target_link_options(nebo_fuzz_lib PUBLIC ${NEBO_FUZZ_FLAGS})
target_link_libraries(nebo_fuzz_lib PUBLIC nebo_fuzz_host Threads::Threads)

foreach(copy ${NEBO_ESCAPED_FUZZ})
  if(copy MATCHES "\\.cpp$")
    get_filename_component(name ${copy} NAME_WE)
    add_executable(fuzz_${name} ${copy})
    add_dependencies(fuzz_${name} nebo_escaped_sources)
    target_include_directories(fuzz_${name} PRIVATE ${NEBO_ESCAPED_DIR}/fuzz)
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE nebo_fuzz_lib)
  endif()
endforeach()
