kelp_tests(framework_modules_tests framework/modules DEPS kelp_framework_modules kelp_framework_init kelp_engine_ui)
if(TARGET framework_modules_tests)
  # The start-up fixture runs the real init module from a first scene.
  target_sources(framework_modules_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/framework/init/InitFixture.cpp)
endif()
