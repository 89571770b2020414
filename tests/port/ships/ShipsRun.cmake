# Runs the game for ten minutes of game time from its first scene in a fresh data folder, whose
# save opens the first dock with its ship, and again on the save the first run wrote: both must
# log no error. Called by CTest with KELPORIA and DATA_DIR.
file(REMOVE_RECURSE "${DATA_DIR}")
foreach(run first second)
  execute_process(COMMAND "${KELPORIA}" --headless --seconds 600 --fixed-dt 0.02 --data-dir "${DATA_DIR}"
                  RESULT_VARIABLE result ERROR_VARIABLE log OUTPUT_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The ${run} run of kelporia exited with ${result}:\n${log}")
  endif()
  string(REGEX MATCH "(^|\n)(error|fatal)[^\n]*" problem "${log}")
  if(problem)
    message(FATAL_ERROR "The ${run} run logged a problem: ${problem}\n${log}")
  endif()
  if(NOT EXISTS "${DATA_DIR}/save")
    message(FATAL_ERROR "No save file in ${DATA_DIR} after the ${run} run:\n${log}")
  endif()
endforeach()
