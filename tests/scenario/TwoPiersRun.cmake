# The real game on a copy of the two-piers save: an hour of game time in frames of 0.05 s,
# headless and with no player input, run as two half hours on one data folder. Called by CTest
# with KELPORIA, PROBE (kelporia-save-probe), SAVE_DIR (the repository's save folder), DATA_DIR
# and SECONDS (the whole run). It checks that
# - the first half hour earns: the money stacks of both piers grow by at least what their crews'
#   cargo is worth, at the least pace a hired carrier keeps (50 fish in ten minutes, as the first
#   pier's run shows): the containers pier's two carriers bring Fish_1 (4 each), the market
#   pier's one carrier brings Fish_2 (6 each) that the market's customers buy;
# - no run logs an error, and each writes the save back.
# It reports the wall time each half took; the speed itself is measured, not tested.
# EMULATOR (qemu for a cross build, else empty) runs the programs.
include(${CMAKE_CURRENT_LIST_DIR}/../support/RunGame.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
file(COPY "${SAVE_DIR}/save" DESTINATION "${DATA_DIR}")

set(stacks "stack:Containers Pier_L1_D1_N1:moneyStack" "stack:Containers Pier_L1_D1_N2:moneyStack"
           "stack:Market Pier_L1_D2_N1:moneyStack" "stack:Market Place_L1_D2_N1:moneyStack")
function(probe out_containers out_market)
  execute_process(COMMAND ${EMULATOR} "${PROBE}" "${DATA_DIR}" ${stacks} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "kelporia-save-probe failed (${result}): ${err}")
  endif()
  set(containers 0)
  set(market 0)
  string(REPLACE "\n" ";" lines "${out}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^stack:(.*) ([0-9]+)$")
      set(amount "${CMAKE_MATCH_2}")
      if(CMAKE_MATCH_1 MATCHES "^Containers Pier")
        math(EXPR containers "${containers} + ${amount}")
      else()
        math(EXPR market "${market} + ${amount}")
      endif()
    endif()
  endforeach()
  set(${out_containers} ${containers} PARENT_SCOPE)
  set(${out_market} ${market} PARENT_SCOPE)
endfunction()

function(run seconds name)
  string(TIMESTAMP started "%s")
  kelp_run_game("the ${name}" RUNNER "${EMULATOR}" GAME "${KELPORIA}" SECONDS ${seconds} FIXED_DT 0.05)
  string(TIMESTAMP finished "%s")
  math(EXPR took "${finished} - ${started}")
  message(STATUS "${name}: ${seconds} s of game time took ${took} s of wall time")
endfunction()

math(EXPR half "${SECONDS} / 2")
math(EXPR rest "${SECONDS} - ${half}")
probe(containers_before market_before)
run(${half} "first half")
probe(containers_after market_after)
math(EXPR minutes "${half} / 60")
math(EXPR containers_worth "2 * 50 * ${minutes} / 10 * 4")
math(EXPR market_worth "1 * 50 * ${minutes} / 10 * 6")
math(EXPR containers_grew "${containers_after} - ${containers_before}")
math(EXPR market_grew "${market_after} - ${market_before}")
message(STATUS "In ${minutes} minutes the containers pier's stacks grew by ${containers_grew} (cargo worth ${containers_worth}), "
               "the market's by ${market_grew} (cargo worth ${market_worth})")
if(containers_grew LESS containers_worth)
  message(FATAL_ERROR "The containers pier's stacks grew by ${containers_grew} in ${minutes} minutes, less than its crew's cargo is worth (${containers_worth})")
endif()
if(market_grew LESS market_worth)
  message(FATAL_ERROR "The market's stacks grew by ${market_grew} in ${minutes} minutes, less than the dock crew's cargo is worth (${market_worth})")
endif()
run(${rest} "second half")
