# Copies the game's content (data/) into ${PIKTO_RUNTIME_DIR}/data at build time, so the game
# and the tests read it from their working directory. Files that did not change are not copied
# again; a new or removed file takes effect at the next configure (CONFIGURE_DEPENDS).
file(GLOB_RECURSE pikto_data_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/data/*)
set(pikto_data_outputs)
foreach(file ${pikto_data_sources})
  set(out ${PIKTO_RUNTIME_DIR}/data/${file})
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/data/${file} ${out}
                     DEPENDS ${CMAKE_SOURCE_DIR}/data/${file}
                     COMMENT "Copying data/${file}" VERBATIM)
  list(APPEND pikto_data_outputs ${out})
endforeach()
add_custom_target(pikto_data ALL DEPENDS ${pikto_data_outputs})
