kelp_tests(port_shipchoice_tests port/shipchoice DEPS kelp_port_shipchoice kelp_port_ships kelp_port_level
           kelp_port_upgrades kelp_resources kelp_resources_zones kelp_resources_carried kelp_engine_render
           kelp_engine_ui kelp_engine_animation kelp_engine_publisher kelp_integration_ads kelp_progression_experience
           kelp_progression_camera kelp_progression_ui)
if(TARGET port_shipchoice_tests)
  target_sources(port_shipchoice_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../resources/ResourcesFixture.cpp)
endif()
