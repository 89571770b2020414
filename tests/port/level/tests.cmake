kelp_tests(port_level_tests port/level DEPS kelp_port_level kelp_port_game kelp_progression_tutorials kelp_engine_navigation kelp_port_ships kelp_port_containers
           kelp_testsupport)

# The real game for a minute of game time from its first scene: First, then Game, then Level_1,
# with no error in the log.
add_test(NAME kelporia_first_game_level
         COMMAND ${CMAKE_COMMAND} -DKELPORIA=$<TARGET_FILE:kelporia>
                 -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/level-run-data
                 -P ${CMAKE_CURRENT_LIST_DIR}/LevelRun.cmake)
set_tests_properties(kelporia_first_game_level PROPERTIES TIMEOUT 300)
