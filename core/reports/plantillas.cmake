# The report templates go to the program folder's Informes; a changed template is
# copied again at the next build.
file(GLOB TAVELO_PLANTILLAS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/plantillas/*.rpt)
set(TAVELO_PLANTILLAS_COPIADAS "")
foreach(origen IN LISTS TAVELO_PLANTILLAS)
  get_filename_component(nombre ${origen} NAME)
  set(destino ${TAVELO_PROGRAM_DIR}/Informes/${nombre})
  add_custom_command(OUTPUT ${destino}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${origen} ${destino}
    DEPENDS ${origen} VERBATIM)
  list(APPEND TAVELO_PLANTILLAS_COPIADAS ${destino})
endforeach()
add_custom_target(tavelo_plantillas ALL DEPENDS ${TAVELO_PLANTILLAS_COPIADAS})
add_dependencies(tavelo_core_reports tavelo_plantillas)
