kelp_tests(progression_map_tests progression/map DEPS kelp_progression_map kelp_engine_ui kelp_framework_pool
           kelp_framework_tween kelp_framework_ui)

# The map page on the real main scene, with every class of the game.
kelp_tests(progression_map_game_tests progression/map/game DEPS kelp_testsupport)
kelp_link_game(progression_map_game_tests)
