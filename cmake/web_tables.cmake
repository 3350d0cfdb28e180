# SPDX-License-Identifier: MIT
# The tables of a host without glibc's CP932 converter or the font files (the
# browser): made at build time by the native tools of tools/web from the
# desktop's converter and fonts, and read by platform/web/table_charset.cpp
# and table_fonts.cpp.
#
#   nebo_web_tables(TARGET CP932_TOOL FONT_TOOL)
#     adds the generated tables to TARGET, which must see the platform's
#     headers and have the readers too; the tools are a target's name or a
#     program's path.
# The glyph table itself is ${PROJECT_BINARY_DIR}/web_tables/font_table.bin.
set(NEBO_WEB_TABLES_DIR ${PROJECT_BINARY_DIR}/web_tables)

function(nebo_web_tables target cp932Tool fontTool)
  set(out ${NEBO_WEB_TABLES_DIR})
  file(MAKE_DIRECTORY ${out})
  add_custom_command(
    OUTPUT ${out}/cp932_table.cpp
    COMMAND ${cp932Tool} ${out}/cp932_table.cpp
    DEPENDS ${cp932Tool}
    COMMENT "The CP932 table from iconv"
    VERBATIM)
  add_custom_command(
    OUTPUT ${out}/font_table.bin ${out}/font_table.cpp
    COMMAND ${fontTool} ${out}/font_table.bin ${out}/font_table.cpp
    DEPENDS ${fontTool}
    COMMENT "The glyph table from the Shinonome fonts"
    VERBATIM)
  target_sources(${target} PRIVATE ${out}/cp932_table.cpp ${out}/font_table.cpp)
endfunction()
