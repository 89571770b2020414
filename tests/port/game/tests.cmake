kelp_tests(port_game_tests port/game DEPS kelp_port_game kelp_port_level kelp_engine_navigation kelp_engine_publisher)
# The main scene and the level it loads name classes of every part of the game.
kelp_link_game(port_game_tests)
