kelp_tests(port_piers_tests port/piers DEPS kelp_port_piers kelp_port_level kelp_testsupport)
# The piers run on the real level, with the level tests' fixture and every class of the game.
kelp_link_game(port_piers_tests ${CMAKE_CURRENT_LIST_DIR}/../level/LevelFixture.cpp)
