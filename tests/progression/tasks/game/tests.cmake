kelp_tests(progression_tasks_game_tests progression/tasks/game DEPS kelp_progression_tasks)
# The main scene names classes of every part of the game.
kelp_link_game(progression_tasks_game_tests)
