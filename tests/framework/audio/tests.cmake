kelp_tests(framework_audio_tests framework/audio DEPS kelp_framework_audio kelp_framework_init kelp_engine_ui)
if(TARGET framework_audio_tests)
  # The start-up fixture runs the real init modules from a first scene.
  target_sources(framework_audio_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/framework/init/InitFixture.cpp)
endif()
