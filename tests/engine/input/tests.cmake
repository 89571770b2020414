kelp_tests(engine_input_tests engine/input DEPS kelp_engine_input)
