kelp_tests(characters_workers_tests characters/workers DEPS kelp_characters_workers kelp_engine_behaviour kelp_engine_navigation
           kelp_engine_camera kelp_resources kelp_resources_carried kelp_resources_zones kelp_port_level kelp_port_upgrades
           kelp_progression_camera kelp_progression_experience kelp_framework_save kelp_framework_input kelp_engine_ui
           kelp_engine_render kelp_engine_animation)
if(TARGET characters_workers_tests)
  # The item pools, flight service and tween host of the storage tests.
  target_sources(characters_workers_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../resources/ResourcesFixture.cpp)
endif()
