kelp_tests(fishing_tests fishing DEPS kelp_fishing kelp_characters_player kelp_engine_ui kelp_engine_render
           kelp_engine_animation kelp_framework_pool kelp_framework_tween kelp_framework_input kelp_framework_ui
           kelp_progression_tutorials)
