# The piers in the real main scene and Level_1, whose scenes name every class of the game.
kelp_tests(port_piers_game_tests port/piers/game DEPS kelp_port_piers kelp_port_level kelp_testsupport)
kelp_link_game(port_piers_game_tests ${PROJECT_SOURCE_DIR}/tests/support/game/LevelGameTest.cpp)
