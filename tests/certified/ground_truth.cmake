# The true roots from Arb (libflint-arb-dev) and the checks of the certified solver's promise
# against them, for its tests, its benchmark and its fuzzer.
find_path(ARB_INCLUDE_DIR acb_poly.h REQUIRED)
find_library(ARB_LIBRARY NAMES flint-arb arb REQUIRED)
find_library(FLINT_LIBRARY NAMES flint REQUIRED)
find_library(GMP_LIBRARY NAMES gmp REQUIRED)

add_library(kalvo_certified_ground_truth STATIC ${CMAKE_CURRENT_LIST_DIR}/ground_truth.cpp)
target_include_directories(kalvo_certified_ground_truth PUBLIC ${CMAKE_CURRENT_LIST_DIR}
                                                        ${ARB_INCLUDE_DIR})
target_link_libraries(kalvo_certified_ground_truth PUBLIC ${ARB_LIBRARY} ${FLINT_LIBRARY}
                                                     ${GMP_LIBRARY})

add_library(kalvo_certified_guarantee STATIC ${CMAKE_CURRENT_LIST_DIR}/guarantee.cpp)
target_link_libraries(kalvo_certified_guarantee PUBLIC kalvo_certified kalvo_certified_ground_truth)
