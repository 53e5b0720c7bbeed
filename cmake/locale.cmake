# The target `locale` merges all the .po files of each language into assets/locale/LANGUAGE.mo.
find_program(MSGCAT msgcat REQUIRED)
find_program(MSGFMT msgfmt REQUIRED)

set(catalogue_folder ${PROJECT_BINARY_DIR}/assets/locale)
file(MAKE_DIRECTORY ${catalogue_folder})
file(GLOB_RECURSE tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/locale/*.po)
list(TRANSFORM tables REPLACE ".*/(.*)\\.po$" "\\1" OUTPUT_VARIABLE languages)
list(REMOVE_DUPLICATES languages)

set(catalogues)
foreach(language IN LISTS languages)
  set(sources ${tables})
  list(FILTER sources INCLUDE REGEX "/${language}\\.po$")
  set(merged ${PROJECT_BINARY_DIR}/CMakeFiles/${language}.po)
  add_custom_command(OUTPUT ${catalogue_folder}/${language}.mo
                     COMMAND ${MSGCAT} --use-first --force-po --output-file=${merged} ${sources}
                     COMMAND ${MSGFMT} --output-file=${catalogue_folder}/${language}.mo ${merged}
                     DEPENDS ${sources}
                     COMMENT "Compiling the phrases of ${language}")
  list(APPEND catalogues ${catalogue_folder}/${language}.mo)
endforeach()
add_custom_target(locale ALL DEPENDS ${catalogues})
