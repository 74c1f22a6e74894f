# Build helpers shared by core, the subsystems and the tests.

# tavelo_plantillas(target folder): copies the report templates folder/*.rpt into the
# program folder's Informes when 'target' is built (a changed template is copied again).
function(tavelo_plantillas target carpeta)
  file(GLOB origenes CONFIGURE_DEPENDS ${carpeta}/*.rpt)
  if(NOT origenes)
    return()
  endif()
  set(copiadas "")
  foreach(origen IN LISTS origenes)
    get_filename_component(nombre ${origen} NAME)
    set(destino ${TAVELO_PROGRAM_DIR}/Informes/${nombre})
    add_custom_command(OUTPUT ${destino}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${origen} ${destino}
      DEPENDS ${origen} VERBATIM)
    list(APPEND copiadas ${destino})
  endforeach()
  add_custom_target(${target}_plantillas ALL DEPENDS ${copiadas})
  add_dependencies(${target} ${target}_plantillas)
endfunction()

# tavelo_subsystem(name [LIBS targets...]): the subsystem library tavelo_<name> from the
# .h/.cpp files of the calling folder, built on core (and LIBS, for example another
# subsystem); its templates informes/*.rpt go to Informes; what links it sees
# TAVELO_CON_<NAME>, so the programs register its screens (app/pantallas.cpp).
function(tavelo_subsystem name)
  cmake_parse_arguments(S "" "" "LIBS" ${ARGN})
  file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(tavelo_${name} STATIC ${fuentes})
  target_link_libraries(tavelo_${name} PUBLIC tavelo_core ${S_LIBS})
  string(TOUPPER ${name} mayusculas)
  target_compile_definitions(tavelo_${name} INTERFACE TAVELO_CON_${mayusculas})
  tavelo_plantillas(tavelo_${name} ${CMAKE_CURRENT_SOURCE_DIR}/informes)
endfunction()
