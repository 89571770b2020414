# Runs the game for a minute of game time from its first scene in a fresh data folder: it must
# reach the level (whose save record is then in the save file) and log no error on the way.
# Called by CTest with KELPORIA and DATA_DIR.
# EMULATOR (qemu for a cross build, else empty) runs the programs.
file(REMOVE_RECURSE "${DATA_DIR}")
execute_process(COMMAND ${EMULATOR} "${KELPORIA}" --headless --seconds 60 --fixed-dt 0.02 --data-dir "${DATA_DIR}"
                RESULT_VARIABLE result ERROR_VARIABLE log OUTPUT_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "kelporia exited with ${result}:\n${log}")
endif()
string(REGEX MATCH "(^|\n)(error|warning|fatal)[^\n]*" problem "${log}")
if(problem)
  message(FATAL_ERROR "The run logged a problem: ${problem}\n${log}")
endif()
if(NOT EXISTS "${DATA_DIR}/save")
  message(FATAL_ERROR "No save file in ${DATA_DIR}:\n${log}")
endif()
file(STRINGS "${DATA_DIR}/save" records REGEX "LevelSave")
if(NOT records)
  message(FATAL_ERROR "The save holds no level record: the level was not loaded:\n${log}")
endif()
