# The containers pier on the real Level_1, whose scene names every class of the game.
kelp_tests(port_containers_level_tests port/containers/level DEPS kelp_port_containers kelp_port_level kelp_testsupport)
if(TARGET port_containers_level_tests)
  get_property(kelp_all_libs GLOBAL PROPERTY KELP_LIBS)
  target_sources(port_containers_level_tests PRIVATE ${PROJECT_SOURCE_DIR}/apps/kelporia/GameModules.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/../../level/LevelFixture.cpp)
  target_link_libraries(port_containers_level_tests PRIVATE ${kelp_all_libs})
endif()
