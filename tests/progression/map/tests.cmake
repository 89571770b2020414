kelp_tests(progression_map_tests progression/map DEPS kelp_progression_map kelp_engine_ui kelp_framework_pool
           kelp_framework_tween kelp_framework_ui)
