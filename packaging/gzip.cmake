# Installs a file compressed as Debian wants it: gzip -9, and -n so that the archive holds no
# name or time stamp and the package builds the same twice.
function(kalvo_install_gzipped file destination component)
  get_filename_component(name "${file}" NAME)
  string(MAKE_C_IDENTIFIER "${name}" target)
  if(NOT TARGET gzip_${target})  # one file may go into several packages
    add_custom_command(OUTPUT "${file}.gz"
                       COMMAND gzip -9nkf "${file}"
                       DEPENDS "${file}"
                       VERBATIM)
    add_custom_target(gzip_${target} ALL DEPENDS "${file}.gz")
  endif()
  install(FILES "${file}.gz" DESTINATION "${destination}" COMPONENT ${component})
endfunction()
