# Included by ctest (a directory's TEST_INCLUDE_FILES, written by velmio_test): adds one ctest
# entry per test suite of a GoogleTest program, run as `<program> --gtest_filter=<Suite>.*`.
# A program starts once per suite instead of once per test case: a sanitizer build spends
# about half a second of processor time loading a test program, more than most of its cases
# take to run.
#   velmio_add_test_suites(<program> <timeout in seconds> <label>)
# The suites are listed when ctest starts, as gtest_discover_tests(DISCOVERY_MODE PRE_TEST)
# does, so a rebuilt program is listed anew. A program that was not built, or cannot list its
# tests, gets one failing entry that says so.
function(velmio_add_test_suites program timeout label)
  get_filename_component(name "${program}" NAME)
  if(NOT EXISTS "${program}")
    add_test("${name}_NOT_BUILT" "${program}")
    return()
  endif()
  execute_process(COMMAND "${program}" --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
  if(NOT status EQUAL 0)
    add_test("${name}_NOT_LISTED" "${program}" --gtest_list_tests)
    message(WARNING "${program} --gtest_list_tests failed (${status}): ${errors}")
    return()
  endif()
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # A suite's line starts in the first column and ends its name with a dot; a typed or
    # parameterised suite adds a comment after it.
    if(line MATCHES "^([^ #][^ ]*)\\.")
      set(suite "${CMAKE_MATCH_1}")
      add_test("${suite}" "${program}" "--gtest_filter=${suite}.*")
      set_tests_properties("${suite}" PROPERTIES TIMEOUT ${timeout} LABELS ${label})
    endif()
  endforeach()
endfunction()
