# For the run scripts (cmake -P): plays the game headless on DATA_DIR and fails the test when it
# exits with an error code, logs a problem or leaves no save behind.
#
#   kelp_run_game(<what> GAME <program> SECONDS <s> FIXED_DT <dt> [RUNNER <emulator>]
#                 [WARNINGS] [LEVEL_RECORD] [HINT <text>] [LOG <variable>])
#
# <what> names the run in the messages. RUNNER (qemu for a cross build, else empty) runs the
# program. WARNINGS counts a logged warning as a problem too; LEVEL_RECORD asks that the save hold
# the level's record, so the level was loaded. HINT goes into a problem's message; LOG receives
# the game's log.
function(kelp_run_game what)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WARNINGS;LEVEL_RECORD" "GAME;SECONDS;FIXED_DT;RUNNER;HINT;LOG" "")
  execute_process(COMMAND ${arg_RUNNER} "${arg_GAME}" --headless --seconds ${arg_SECONDS} --fixed-dt ${arg_FIXED_DT}
                          --data-dir "${DATA_DIR}"
                  RESULT_VARIABLE result ERROR_VARIABLE log OUTPUT_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} exited with ${result}:\n${log}")
  endif()
  set(kinds "error|fatal")
  if(arg_WARNINGS)
    set(kinds "error|warning|fatal")
  endif()
  string(REGEX MATCH "(^|\n)(${kinds})[^\n]*" problem "${log}")
  if(problem)
    if(arg_HINT)
      string(APPEND problem "\n${arg_HINT}")
    endif()
    message(FATAL_ERROR "${what} logged a problem: ${problem}\n${log}")
  endif()
  if(NOT EXISTS "${DATA_DIR}/save")
    message(FATAL_ERROR "No save file in ${DATA_DIR} after ${what}:\n${log}")
  endif()
  if(arg_LEVEL_RECORD)
    file(STRINGS "${DATA_DIR}/save" records REGEX "LevelSave")
    if(NOT records)
      message(FATAL_ERROR "After ${what} the save holds no level record: the level was not loaded:\n${log}")
    endif()
  endif()
  if(arg_LOG)
    set(${arg_LOG} "${log}" PARENT_SCOPE)
  endif()
endfunction()
