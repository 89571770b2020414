kelp_tests(characters_market_tests characters/market DEPS kelp_characters_market kelp_characters_customers
           kelp_resources_money kelp_progression_camera kelp_engine_camera kelp_engine_ui kelp_engine_render
           kelp_engine_animation kelp_engine_navigation)
