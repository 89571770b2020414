# The ship-part choice in the real main scene and Level_1, whose scenes name every class of the game.
kelp_tests(port_shipchoice_game_tests port/shipchoice/game DEPS kelp_port_shipchoice kelp_port_level kelp_engine_publisher)
kelp_link_game(port_shipchoice_game_tests)
