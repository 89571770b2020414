kelp_tests(resources_zones_tests resources/zones DEPS kelp_resources kelp_resources_carried kelp_resources_zones
           kelp_resources_converters kelp_characters_player kelp_characters_workers kelp_characters_customers
           kelp_engine_render kelp_engine_ui kelp_engine_animation)
if(TARGET resources_zones_tests)
  # The item pools, flight service and tween host of the storage tests.
  target_sources(resources_zones_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../ResourcesFixture.cpp)
endif()
