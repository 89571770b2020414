kelp_tests(characters_player_tests characters/player DEPS kelp_characters_player kelp_port_zones kelp_port_progression
           kelp_port_upgrades kelp_resources_money kelp_engine_ui kelp_engine_render kelp_engine_animation
           kelp_engine_navigation kelp_engine_publisher kelp_engine_input kelp_framework_input kelp_progression_camera
           kelp_progression_offers kelp_framework_pool kelp_resources kelp_fishing)
