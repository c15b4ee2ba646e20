# Test helpers: each test executable is one CTest test, run under Wine.

# add_wine_test(<name> SOURCES ... LIBS ... [DISPLAY])
# DISPLAY marks a test that needs the X server (windows, capture, input).
function(add_wine_test name)
  cmake_parse_arguments(T "DISPLAY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest gtest_main)
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  # A test program that dies half-way can end with status 0 under Wine: only
  # GoogleTest's closing summary counts as a pass, and any failed case fails.
  set_tests_properties(${name} PROPERTIES TIMEOUT 300
                       PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [0-9]+ tests?\\."
                       FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
  if(T_DISPLAY)
    set_tests_properties(${name} PROPERTIES LABELS display RESOURCE_LOCK xdisplay)
  endif()
endfunction()
