# Plays the game on one data folder three times, a minute of game time each, from its first scene
# to Level_1: the cross build (under EMULATOR), then the host's build, then the cross build again.
# After each run both builds' save probes read the save: both must read it, find the same play
# time, and write back the same bytes; and the play time must have grown by the run's minute,
# which it does only when the run started from the save the other build wrote (a dropped or
# unreadable save starts again from nothing). No run may log an error or a warning.
# Called by CTest with EMULATOR, KELPORIA and PROBE (the cross build's), HOST_KELPORIA and
# HOST_PROBE (the host's) and DATA_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/../support/RunGame.cmake)
foreach(program KELPORIA PROBE HOST_KELPORIA HOST_PROBE)
  if(NOT EXISTS "${${program}}")
    message(FATAL_ERROR "${${program}} is missing: build the host's kelporia and kelporia-save-probe "
                        "(scripts/test arm64 builds them in build/dev)")
  endif()
endforeach()
file(REMOVE_RECURSE "${DATA_DIR}")
set(copies "${DATA_DIR}-rewritten")
file(REMOVE_RECURSE "${copies}")
file(MAKE_DIRECTORY "${copies}")

# Reads the save with one build's probe into <out>_time and <out>_bytes (the rewritten file).
function(probe runner probe out)
  set(copy "${copies}/${out}")
  execute_process(COMMAND ${runner} "${probe}" "${DATA_DIR}" gameTime "rewrite:${copy}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${probe} could not read the save (${result}): ${err}")
  endif()
  string(REGEX MATCH "gameTime ([0-9.]+)" m "${text}")
  if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "${probe} printed no play time:\n${text}")
  endif()
  set(${out}_time "${CMAKE_MATCH_1}" PARENT_SCOPE)
  file(SHA256 "${copy}" hash)
  set(${out}_bytes "${hash}" PARENT_SCOPE)
endfunction()

set(played 0)
foreach(run cross host cross)
  if(run STREQUAL "cross")
    set(runner ${EMULATOR})
    set(game "${KELPORIA}")
  else()
    set(runner "")
    set(game "${HOST_KELPORIA}")
  endif()
  kelp_run_game("${game}" RUNNER "${runner}" GAME "${game}" SECONDS 60 FIXED_DT 0.02 WARNINGS LEVEL_RECORD LOG log)

  probe("${EMULATOR}" "${PROBE}" cross)
  probe("" "${HOST_PROBE}" host)
  message(STATUS "After the ${run} run: play time ${cross_time} s read by the cross build, ${host_time} s by the host's")
  if(NOT cross_time STREQUAL host_time)
    message(FATAL_ERROR "The builds read different play times from one save: ${cross_time} and ${host_time}")
  endif()
  if(NOT cross_bytes STREQUAL host_bytes)
    message(FATAL_ERROR "The builds read one save differently: their probes wrote it back as different bytes "
                        "(${copies}/cross and ${copies}/host)")
  endif()
  math(EXPR least "${played} + 55")
  if(cross_time LESS least)
    message(FATAL_ERROR "After the ${run} run the save holds ${cross_time} s of play, less than ${least}: "
                        "the run did not go on from the save the other build wrote\n${log}")
  endif()
  string(REGEX REPLACE "\\..*" "" played "${cross_time}")
endforeach()
