kelp_tests(port_containers_tests port/containers DEPS kelp_port_containers kelp_port_ships kelp_port_level kelp_port_upgrades kelp_resources
           kelp_resources_zones kelp_resources_money kelp_resources_carried kelp_characters_player
           kelp_characters_workers kelp_characters_customers kelp_engine_render kelp_engine_ui kelp_engine_animation
           kelp_progression_experience)
if(TARGET port_containers_tests)
  target_sources(port_containers_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../resources/ResourcesFixture.cpp)
endif()
