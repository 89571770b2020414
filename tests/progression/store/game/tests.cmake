kelp_tests(progression_store_game_tests progression/store/game DEPS kelp_progression_store kelp_progression_tasks)
# The main scene names classes of every part of the game.
kelp_link_game(progression_store_game_tests)
