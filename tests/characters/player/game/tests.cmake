# The player's looks on the real main scene and Level_1.
kelp_tests(characters_player_game_tests characters/player/game DEPS kelp_testsupport)
kelp_link_game(characters_player_game_tests ${PROJECT_SOURCE_DIR}/tests/support/game/LevelGameTest.cpp)
