kelp_tests(port_ships_tests port/ships DEPS kelp_port_ships kelp_port_level kelp_testsupport)
# The ships run on the real level, with the level tests' fixture and every class of the game.
kelp_link_game(port_ships_tests ${CMAKE_CURRENT_LIST_DIR}/../level/LevelFixture.cpp)

# The real game for ten minutes of game time, twice on the same data folder, with no error.
add_test(NAME kelporia_ships_ten_minutes
         COMMAND ${CMAKE_COMMAND} -DKELPORIA=$<TARGET_FILE:kelporia>
                 -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/ships-run-data
                 -P ${CMAKE_CURRENT_LIST_DIR}/ShipsRun.cmake)
set_tests_properties(kelporia_ships_ten_minutes PROPERTIES TIMEOUT 600)
