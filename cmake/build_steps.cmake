# Steps of the build beyond compiling.
#
# The revision of the program is the fourth part of the project's version
# (project(... VERSION 6.4.0.12)); without one it is 0.
if(PROJECT_VERSION_TWEAK STREQUAL "")
  set(TARVIX_VERSION_REVISION 0)
else()
  set(TARVIX_VERSION_REVISION ${PROJECT_VERSION_TWEAK})
endif()
target_compile_definitions(tarvix_core PUBLIC TARVIX_VERSION_REVISION=${TARVIX_VERSION_REVISION})

# The program folder as shipped, next to the executable: a copy of data/ and
# the documentation pages turned into PDF files (data/Dokumentacia). The
# program seeds the user's program folder from this folder.
set(TARVIX_BUILD_DATA ${PROJECT_BINARY_DIR}/data)
add_custom_target(tarvix_data ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data ${TARVIX_BUILD_DATA}
  COMMENT "Copying data/ next to the program"
  VERBATIM)

file(GLOB TARVIX_DOC_PAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/dokumentacia/*.md)
set(TARVIX_DOC_PDFS)
foreach(page IN LISTS TARVIX_DOC_PAGES)
  get_filename_component(name ${page} NAME_WE)
  set(pdf ${TARVIX_BUILD_DATA}/Dokumentacia/${name}.pdf)
  add_custom_command(OUTPUT ${pdf}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:dokumentacia_pdf> ${page} ${pdf}
    DEPENDS ${page} dokumentacia_pdf
    COMMENT "Documentation page ${name}.pdf"
    VERBATIM)
  list(APPEND TARVIX_DOC_PDFS ${pdf})
endforeach()
add_custom_target(tarvix_dokumentacia ALL DEPENDS ${TARVIX_DOC_PDFS})
add_dependencies(tarvix_dokumentacia tarvix_data)
add_dependencies(tarvix tarvix_data tarvix_dokumentacia)
