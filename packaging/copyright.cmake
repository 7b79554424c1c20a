# The DEP-5 copyright file that Debian packages install, made from LICENSE so that the two
# never differ: its copyright line becomes the Copyright field, and the permission text,
# indented and with "." for empty lines, becomes the license text.
function(kalvo_dep5_copyright license template output)
  file(READ "${license}" text)
  if(NOT text MATCHES "Copyright \\(c\\) ([^\n]+)\n+(Permission[^\n]*\n.*)$")
    message(FATAL_ERROR "${license}: no copyright line followed by the permission text")
  endif()
  set(KALVO_COPYRIGHT "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" body)
  string(REPLACE "\n\n" "\n.\n" body "${body}")
  string(REPLACE "\n" "\n " KALVO_LICENSE_TEXT " ${body}")
  configure_file("${template}" "${output}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${license}")
endfunction()
