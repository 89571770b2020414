# Items, money, zones and machines as the real main scene and Level_1 show them.
kelp_tests(resources_game_tests resources/game DEPS kelp_testsupport)
kelp_link_game(resources_game_tests ${PROJECT_SOURCE_DIR}/tests/support/game/LevelGameTest.cpp)
