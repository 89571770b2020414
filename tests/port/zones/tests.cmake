kelp_tests(port_zones_tests port/zones DEPS kelp_port_zones kelp_port_progression kelp_characters_player
           kelp_port_upgrades kelp_engine_publisher kelp_port_shipchoice)
