# The balancing simulator plays the first level to its fifth pier and quits by itself. The data
# folder is redirected into the build tree so the run leaves the user's folder alone.
if(TARGET kelporia-balance)
  add_test(NAME kelporia_balance_run COMMAND kelporia-balance --seconds 120)
  set_tests_properties(kelporia_balance_run PROPERTIES
    ENVIRONMENT "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/balance-data"
    PASS_REGULAR_EXPRESSION "OVERALL TIME = [0-9]+"
    TIMEOUT 120)
endif()
