# GMP's rationals and Arb's balls for the certified solver's exact stage, as imported targets
# for the build and for programs that link the installed library.
find_path(KALVO_GMPXX_INCLUDE_DIR gmpxx.h REQUIRED)
find_library(KALVO_GMPXX_LIBRARY NAMES gmpxx REQUIRED)
find_library(KALVO_GMP_LIBRARY NAMES gmp REQUIRED)
find_path(KALVO_ARB_INCLUDE_DIR acb_poly.h REQUIRED)
find_library(KALVO_ARB_LIBRARY NAMES flint-arb arb REQUIRED)
find_library(KALVO_FLINT_LIBRARY NAMES flint REQUIRED)
mark_as_advanced(KALVO_GMPXX_INCLUDE_DIR KALVO_GMPXX_LIBRARY KALVO_GMP_LIBRARY
                 KALVO_ARB_INCLUDE_DIR KALVO_ARB_LIBRARY KALVO_FLINT_LIBRARY)

if(NOT TARGET Kalvo::exact_arithmetic)
  add_library(Kalvo::exact_arithmetic INTERFACE IMPORTED GLOBAL)
  set_target_properties(Kalvo::exact_arithmetic PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${KALVO_GMPXX_INCLUDE_DIR};${KALVO_ARB_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES
      "${KALVO_ARB_LIBRARY};${KALVO_FLINT_LIBRARY};${KALVO_GMPXX_LIBRARY};${KALVO_GMP_LIBRARY}")
endif()
