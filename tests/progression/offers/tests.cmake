kelp_tests(progression_offers_tests progression/offers DEPS kelp_progression_offers kelp_port_zones kelp_port_level
           kelp_port_progression kelp_port_piers kelp_characters_player kelp_characters_workers kelp_port_upgrades
           kelp_engine_publisher kelp_port_shipchoice kelp_integration_ads kelp_progression_ui)
