# The game runs headless for five seconds of game time on the demo level and exits 0. The data
# folder is redirected into the build tree so the run leaves the user's folder alone.
add_test(NAME kelporia_headless_run COMMAND kelporia --headless --seconds 5 --fixed-dt 0.02)
set_tests_properties(kelporia_headless_run PROPERTIES
  ENVIRONMENT "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/apps-data"
  TIMEOUT 60)
