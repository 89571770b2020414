kelp_tests(engine_app_tests engine/app DEPS kelp_engine_app)
