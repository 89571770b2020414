kelp_tests(fishing_tests fishing DEPS kelp_fishing kelp_characters_player kelp_engine_ui kelp_engine_render
           kelp_engine_animation kelp_framework_pool kelp_framework_tween kelp_framework_input kelp_framework_ui
           kelp_progression_tutorials)

# The fishing mode on the real main scene and Level_1, with every class of the game.
kelp_tests(fishing_game_tests fishing/game DEPS kelp_testsupport)
kelp_link_game(fishing_game_tests ${PROJECT_SOURCE_DIR}/tests/support/game/LevelGameTest.cpp)
