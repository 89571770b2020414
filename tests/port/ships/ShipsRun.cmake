# Runs the game for ten minutes of game time from its first scene, twice on one data folder that
# starts with the save SAVE (the first dock open with its ship, its crew hired), and reads what
# each run left in the save with PROBE (kelporia-save-probe):
# - the crew's upgrade is still hired;
# - the first dock's money stack, into which the first container pays 4 for each fish the crew
#   drops in it, grew by at least 200 in each run: 50 fish, five of the first hull's cargoes of
#   10, so the ship came back refilled again and again;
# - nothing was logged as an error.
# Called by CTest with KELPORIA, PROBE, SAVE and DATA_DIR.
# EMULATOR (qemu for a cross build, else empty) runs the programs.
#
# The game drops a save of another build identifier and moves an unreadable one aside: when the
# build identifier or a saved record's members change, rewrite the fixture with the game:
#   scripts/write-fixture first-pier
include(${CMAKE_CURRENT_LIST_DIR}/../../support/RunGame.cmake)
set(rewrite "If the save format or the build identifier changed, rewrite the fixture: scripts/write-fixture first-pier")
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
if(NOT EXISTS "${SAVE}")
  message(FATAL_ERROR "No save fixture at ${SAVE}")
endif()
file(COPY_FILE "${SAVE}" "${DATA_DIR}/save")

set(stack "stack:Containers Pier_L1_D1_N1:moneyStack")
set(crew "upgrade:PierWorkers_L1_D1_N1")
function(probe out_money out_crew)
  execute_process(COMMAND ${EMULATOR} "${PROBE}" "${DATA_DIR}" "${stack}" "${crew}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "kelporia-save-probe failed (${result}): ${err}")
  endif()
  string(REGEX MATCH "moneyStack ([0-9]+|none)" m "${out}")
  set(money "${CMAKE_MATCH_1}")
  string(REGEX MATCH "PierWorkers_L1_D1_N1 ([0-9]+|none)" m "${out}")
  set(level "${CMAKE_MATCH_1}")
  if(money STREQUAL "none" OR money STREQUAL "")
    set(money 0)
  endif()
  set(${out_money} "${money}" PARENT_SCOPE)
  set(${out_crew} "${level}" PARENT_SCOPE)
endfunction()

probe(money crew_level)
if(NOT crew_level GREATER_EQUAL 1)
  message(FATAL_ERROR "The save fixture ${SAVE} has no hired crew (level ${crew_level})")
endif()
foreach(run first second)
  kelp_run_game("the ${run} run of kelporia" RUNNER "${EMULATOR}" GAME "${KELPORIA}" SECONDS 600 FIXED_DT 0.02
                HINT "${rewrite}" LOG log)
  set(before ${money})
  probe(money crew_level)
  math(EXPR earned "${money} - ${before}")
  message(STATUS "The ${run} run: the first dock's money stack ${before} -> ${money} (+${earned}), crew level ${crew_level}")
  if(NOT crew_level GREATER_EQUAL 1)
    message(FATAL_ERROR "After the ${run} run the crew is no longer hired (level ${crew_level}). ${rewrite}\n${log}")
  endif()
  if(earned LESS 200)
    message(FATAL_ERROR "The ${run} run delivered too little: the first dock's money stack grew by ${earned} (< 200), "
                        "so the crew did not carry the ships' fish to the container or the ships did not come back\n${log}")
  endif()
endforeach()
