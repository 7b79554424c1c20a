# Code that computes or converts numbers: no FMA contraction, no shadowed names, and any silent
# narrowing of an extended intermediate to double is a compile error. The solvers call the
# C library's pow, atan2 and sincos dozens of times each; calling through the GOT instead
# of the PLT saves a jump per call.
function(kalvo_numeric_flags target)
  target_compile_options(${target} PRIVATE -Werror=float-conversion -Wshadow -fno-plt)
endfunction()

# The lane kernel's code (certified/src/lanes), wherever it is built: no FMA contraction, square
# roots kept vector instructions (no errno to set), and no note on the vector ABI, as its vectors
# pass between inlined helpers only.
function(kalvo_lane_kernel_flags target)
  target_compile_options(${target} PRIVATE -ffp-contract=off -fno-math-errno -Wno-psabi)
  kalvo_numeric_flags(${target})
endfunction()

# A GoogleTest program registered with CTest, one CTest entry per test case.
function(kalvo_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
