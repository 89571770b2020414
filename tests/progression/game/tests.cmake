# Experience, badges, floating texts and offers as the real main scene and Level_1 show them.
kelp_tests(progression_game_tests progression/game DEPS kelp_testsupport)
kelp_link_game(progression_game_tests ${PROJECT_SOURCE_DIR}/tests/support/game/LevelGameTest.cpp)
