kelp_tests(progression_store_tests progression/store DEPS kelp_progression_store kelp_framework_ui kelp_framework_pool
           kelp_framework_tween kelp_integration_ads)
