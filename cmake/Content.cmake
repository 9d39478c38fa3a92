# The target `content` turns content/ into share/tinguard/ beside the programs. See docs/content.md.
set(CONTENT_DIR ${CMAKE_BINARY_DIR}/share/tinguard)
set(CONTENT_WORK_DIR ${CMAKE_BINARY_DIR}/packing)
set(CONTENT_CACHE_DIR ${CMAKE_SOURCE_DIR}/build/art-cache CACHE PATH "Drawn sheets and atlas pages, shared by all presets")

find_file(MAIN_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)
find_file(CHINESE_FONTS NotoSansCJK-Black.ttc PATHS /usr/share/fonts/opentype/noto REQUIRED)
find_program(PYFTSUBSET pyftsubset REQUIRED)

# The files below a folder, and a list of their names, so that removing one is a change too.
function(content_sources variable folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*)
  file(CONFIGURE OUTPUT ${CONTENT_WORK_DIR}/${variable}.txt CONTENT "${files}" @ONLY)
  set(${variable} ${files} ${CONTENT_WORK_DIR}/${variable}.txt PARENT_SCOPE)
endfunction()

content_sources(recipes content/sounds)
add_custom_command(
  OUTPUT ${CONTENT_WORK_DIR}/sounds/sounds.yaml
  COMMAND make_sounds content/sounds ${CONTENT_WORK_DIR}/sounds
  DEPENDS make_sounds ${recipes}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Making the sounds"
  VERBATIM)

content_sources(sheets content/sheets)
add_custom_command(
  OUTPUT ${CONTENT_WORK_DIR}/tables.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CONTENT_WORK_DIR}/tables
  COMMAND sheet_tables content/sheets ${CONTENT_WORK_DIR}/tables
  COMMAND ${CMAKE_COMMAND} -E touch ${CONTENT_WORK_DIR}/tables.stamp
  DEPENDS sheet_tables ${sheets}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Converting the sheets"
  VERBATIM)

# The Chinese type keeps only the characters that the content uses and those in content/fonts/typed.txt, without the
# hinting and the layout features that the game never reads: a twentieth of the whole face. The packer's check that
# every character has a glyph runs on what is kept.
set(FALLBACK_FONT ${CONTENT_WORK_DIR}/fallback.otf)
file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*.yaml ${CMAKE_SOURCE_DIR}/content/fonts/*.txt)
list(TRANSFORM texts PREPEND --text-file= OUTPUT_VARIABLE text_options)
add_custom_command(
  OUTPUT ${FALLBACK_FONT}
  # The third face of the collection is the one drawn for Simplified Chinese.
  COMMAND ${PYFTSUBSET} ${CHINESE_FONTS} --font-number=2 ${text_options} --no-hinting --layout-features=
          --output-file=${FALLBACK_FONT}
  DEPENDS ${CHINESE_FONTS} ${texts}
  COMMENT "Keeping the characters of the Chinese type that the game uses"
  VERBATIM)

content_sources(everything content)
add_custom_command(
  OUTPUT ${CONTENT_WORK_DIR}/packed.stamp
  COMMAND pack content ${CONTENT_WORK_DIR}/sounds ${CONTENT_WORK_DIR}/tables ${MAIN_FONT} ${FALLBACK_FONT}
          ${CONTENT_CACHE_DIR} ${CONTENT_WORK_DIR}/trial ${CONTENT_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CONTENT_WORK_DIR}/packed.stamp
  BYPRODUCTS ${CONTENT_DIR}/builtin.zip
  DEPENDS pack ${everything} ${CONTENT_WORK_DIR}/sounds/sounds.yaml ${CONTENT_WORK_DIR}/tables.stamp
          ${MAIN_FONT} ${FALLBACK_FONT}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Packing the content"
  VERBATIM)
add_custom_target(content ALL DEPENDS ${CONTENT_WORK_DIR}/packed.stamp)
