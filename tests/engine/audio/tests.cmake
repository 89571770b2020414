kelp_tests(engine_audio_tests engine/audio DEPS kelp_engine_audio)
