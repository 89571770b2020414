kelp_tests(integration_tests integration DEPS kelp_integration_ads kelp_integration_analytics kelp_integration_services
           kelp_engine_ui)
# The start-up test loads the real main scene, which needs every class of the game.
kelp_link_game(integration_tests)

# The real game from its first scene, headless, with its own data folder: it must load "Game"
# and leave the start-up's analytics events in analytics.jsonl.
add_test(NAME kelporia_startup_analytics
         COMMAND ${CMAKE_COMMAND} -DKELPORIA=$<TARGET_FILE:kelporia> "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                 -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/startup-run-data
                 -P ${CMAKE_CURRENT_LIST_DIR}/StartupRun.cmake)
set_tests_properties(kelporia_startup_analytics PROPERTIES TIMEOUT 120)

# The same run with "Game" named on the command line: the start-up still runs first.
add_test(NAME kelporia_startup_from_game
         COMMAND ${CMAKE_COMMAND} -DKELPORIA=$<TARGET_FILE:kelporia> "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DSCENE=Game
                 -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/startup-game-run-data
                 -P ${CMAKE_CURRENT_LIST_DIR}/StartupRun.cmake)
set_tests_properties(kelporia_startup_from_game PROPERTIES TIMEOUT 120)
