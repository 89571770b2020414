# The real game on a copy of the two-piers save: an hour of game time in frames of 0.05 s,
# headless, with no error logged and the save written back. Called by CTest with KELPORIA,
# SAVE_DIR (the repository's save folder), DATA_DIR and SECONDS. It reports the wall time the
# run took; the speed itself is measured, not tested.
# EMULATOR (qemu for a cross build, else empty) runs the programs.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
file(COPY "${SAVE_DIR}/save" DESTINATION "${DATA_DIR}")
string(TIMESTAMP started "%s")
execute_process(COMMAND ${EMULATOR} "${KELPORIA}" --headless --fixed-dt 0.05 --seconds ${SECONDS} --data-dir "${DATA_DIR}"
                RESULT_VARIABLE result ERROR_VARIABLE log OUTPUT_VARIABLE out)
string(TIMESTAMP finished "%s")
math(EXPR took "${finished} - ${started}")
message(STATUS "${SECONDS} s of game time took ${took} s of wall time")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "kelporia exited with ${result}:\n${log}")
endif()
string(REGEX MATCH "(^|\n)(error|fatal)[^\n]*" problem "${log}")
if(problem)
  message(FATAL_ERROR "The run logged a problem: ${problem}\n${log}")
endif()
if(NOT EXISTS "${DATA_DIR}/save")
  message(FATAL_ERROR "No save file in ${DATA_DIR} after the run:\n${log}")
endif()
