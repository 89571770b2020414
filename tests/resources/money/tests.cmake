kelp_tests(resources_money_tests resources/money DEPS kelp_resources_money kelp_characters_player kelp_progression_ui
           kelp_integration_analytics kelp_engine_ui kelp_engine_render
           kelp_engine_animation)
