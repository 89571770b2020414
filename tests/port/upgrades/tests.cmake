kelp_tests(port_upgrades_tests port/upgrades DEPS kelp_port_upgrades kelp_progression_experience kelp_resources)
# The game's upgrade data names the templates of ships, stalls and containers.
kelp_link_game(port_upgrades_tests)
