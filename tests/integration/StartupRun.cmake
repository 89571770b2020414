# Runs the game for five seconds of game time from its first scene in a fresh data folder and
# checks what start-up left behind. Called by CTest with KELPORIA and DATA_DIR, and SCENE when
# the command line names a scene: one reached through the start-up must start from it all the same.
# EMULATOR (qemu for a cross build, else empty) runs the programs.
file(REMOVE_RECURSE "${DATA_DIR}")
execute_process(COMMAND ${EMULATOR} "${KELPORIA}" ${SCENE} --headless --seconds 5 --fixed-dt 0.02 --data-dir "${DATA_DIR}"
                RESULT_VARIABLE result ERROR_VARIABLE log OUTPUT_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "kelporia exited with ${result}:\n${log}")
endif()

set(lines "[AdsManager]: Vantor Advertisement is initialized!" "[AdsManager]: First ads have loaded!")
if(SCENE)
  list(APPEND lines "The scene \"${SCENE}\" is reached through the start-up: starting from \"First\".")
endif()
foreach(line IN LISTS lines)
  string(FIND "${log}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The log lacks \"${line}\":\n${log}")
  endif()
endforeach()

if(NOT EXISTS "${DATA_DIR}/analytics.jsonl")
  message(FATAL_ERROR "No analytics.jsonl in ${DATA_DIR}:\n${log}")
endif()
file(STRINGS "${DATA_DIR}/analytics.jsonl" events)
list(LENGTH events count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "Expected the two start-up events, found ${count}:\n${events}")
endif()
list(GET events 0 first)
list(GET events 1 second)
# Sent by the main scene once the service is ready: so "Game" was loaded.
if(NOT first MATCHES "^\\{\"kind\":\"gameplayStarted\",\"name\":\"gameplayStarted\",\"fields\":\\{\\},\"time\":[0-9.]+\\}$")
  message(FATAL_ERROR "Unexpected first event: ${first}")
endif()
if(NOT second MATCHES "^\\{\"kind\":\"levelStarted\",\"name\":\"levelStarted\",\"fields\":\\{\"level\":1\\},\"time\":[0-9.]+\\}$")
  message(FATAL_ERROR "Unexpected second event: ${second}")
endif()
