kelp_tests(integration_console_tests integration/console DEPS kelp_integration_console kelp_integration_creatives kelp_testsupport)
# The console works on the real main scene, which needs every class of the game.
kelp_link_game(integration_console_tests)
