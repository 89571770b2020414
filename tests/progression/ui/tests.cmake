kelp_tests(progression_ui_tests progression/ui DEPS kelp_progression_ui kelp_characters_player kelp_engine_ui kelp_framework_tween)

# The interface of the real main scene, pressed through its event system, with every class of the game.
kelp_tests(progression_ui_game_tests progression/ui/game DEPS kelp_testsupport)
kelp_link_game(progression_ui_game_tests)
