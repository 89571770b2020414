kelp_tests(port_progression_tests port/progression DEPS kelp_port_progression kelp_port_zones kelp_port_level
           kelp_characters_player kelp_port_upgrades kelp_engine_publisher)
