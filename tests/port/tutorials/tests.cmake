# The pier tutorials on the real Level_1, with the level tests' fixture and every class of the game.
kelp_tests(port_tutorials_tests port/tutorials DEPS kelp_port_tutorials kelp_port_level kelp_testsupport)
kelp_link_game(port_tutorials_tests ${CMAKE_CURRENT_LIST_DIR}/../level/LevelFixture.cpp)
