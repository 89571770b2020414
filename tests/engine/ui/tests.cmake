kelp_tests(engine_ui_tests engine/ui DEPS kelp_engine_ui)
