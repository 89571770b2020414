kelp_tests(port_simulator_tests port/simulator DEPS kelp_port_simulator kelp_port_upgrades kelp_framework_save)
# One test plays the shipped balance scene on the game's upgrade data.
kelp_link_game(port_simulator_tests)
