kelp_tests(characters_foodplace_tests characters/foodplace DEPS kelp_characters_foodplace kelp_characters_customers
           kelp_characters_workers kelp_resources_money kelp_progression_camera kelp_engine_camera kelp_engine_ui
           kelp_engine_render kelp_engine_animation kelp_engine_navigation)

# The third dock on the real main scene and Level_1, with every class of the game.
kelp_tests(characters_foodplace_game_tests characters/foodplace/game DEPS kelp_testsupport)
kelp_link_game(characters_foodplace_game_tests)
