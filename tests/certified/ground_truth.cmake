# The true roots from Arb (libflint-arb-dev) and the checks of the certified solver's promise
# against them, for its tests, its benchmark and its fuzzer.
# Arb, GMP and FLINT come as the certified library's own Kalvo::exact_arithmetic.
add_library(kalvo_certified_ground_truth STATIC ${CMAKE_CURRENT_LIST_DIR}/ground_truth.cpp)
target_include_directories(kalvo_certified_ground_truth PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kalvo_certified_ground_truth PUBLIC Kalvo::exact_arithmetic)

add_library(kalvo_certified_guarantee STATIC ${CMAKE_CURRENT_LIST_DIR}/guarantee.cpp)
target_link_libraries(kalvo_certified_guarantee PUBLIC kalvo_certified kalvo_certified_ground_truth)
