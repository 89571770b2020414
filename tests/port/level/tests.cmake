kelp_tests(port_level_tests port/level DEPS kelp_port_level kelp_testsupport)
# The level's scene names every class of the game, as the real level does.
kelp_link_game(port_level_tests)

# The real game for a minute of game time from its first scene: First, then Game, then Level_1,
# with no error in the log.
add_test(NAME kelporia_first_game_level
         COMMAND ${CMAKE_COMMAND} -DKELPORIA=$<TARGET_FILE:kelporia> "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                 -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/level-run-data
                 -P ${CMAKE_CURRENT_LIST_DIR}/LevelRun.cmake)
set_tests_properties(kelporia_first_game_level PROPERTIES TIMEOUT 300)
