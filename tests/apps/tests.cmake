# The game runs headless for five seconds of game time on the demo level and exits 0. The data
# folder is redirected into the build tree so the run leaves the user's folder alone.
add_test(NAME kelporia_headless_run COMMAND kelporia --headless --seconds 5 --fixed-dt 0.02)
set_tests_properties(kelporia_headless_run PROPERTIES
  ENVIRONMENT "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/apps-data"
  TIMEOUT 60)

# A cross build (the arm64 preset) plays on one data folder in turns with a build of the game
# for this machine, KELP_HOST_BUILD_DIR: the save that either writes must read back on the other.
if(CMAKE_CROSSCOMPILING)
  set(KELP_HOST_BUILD_DIR "" CACHE PATH "A build of the game for this machine, to play in turns with the cross build")
  if(NOT KELP_HOST_BUILD_DIR)
    message(WARNING "KELP_HOST_BUILD_DIR is not set: the save test between the cross build and this machine's is left out")
  else()
    add_test(NAME kelporia_save_across_machines
             COMMAND ${CMAKE_COMMAND} -DKELPORIA=$<TARGET_FILE:kelporia> -DPROBE=$<TARGET_FILE:kelporia-save-probe>
                     "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                     -DHOST_KELPORIA=${KELP_HOST_BUILD_DIR}/apps/kelporia
                     -DHOST_PROBE=${KELP_HOST_BUILD_DIR}/tests/kelporia-save-probe
                     -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/across-machines-data
                     -P ${CMAKE_CURRENT_LIST_DIR}/SaveAcrossMachinesRun.cmake)
    set_tests_properties(kelporia_save_across_machines PROPERTIES TIMEOUT 900)
  endif()
endif()
