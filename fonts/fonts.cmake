# SPDX-License-Identifier: GPL-3.0-or-later
# The fonts the screens are designed in, taken from fonts-liberation2: the faces the program draws
# with are compiled into it, so every machine draws the same layout and the same pictures.
set(CORTEXIA_FONT_DIR "/usr/share/fonts/truetype/liberation2" CACHE PATH "Folder with the Liberation 2 fonts")
set(CORTEXIA_FONT_FILES)
foreach(font LiberationSerif-Bold LiberationSans-Regular LiberationSans-Bold)
  if(NOT EXISTS "${CORTEXIA_FONT_DIR}/${font}.ttf")
    message(FATAL_ERROR "${CORTEXIA_FONT_DIR}/${font}.ttf is missing: install fonts-liberation2")
  endif()
endforeach()
foreach(font LiberationSerif-Bold LiberationSans-Regular LiberationSans-Bold)
  configure_file("${CORTEXIA_FONT_DIR}/${font}.ttf" "${CMAKE_BINARY_DIR}/fonts/${font}.ttf" COPYONLY)
  set(file "${CMAKE_BINARY_DIR}/fonts/${font}.ttf")
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "fonts/${font}.ttf")
  list(APPEND CORTEXIA_FONT_FILES "${file}")
endforeach()
