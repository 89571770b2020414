kelp_tests(port_game_tests port/game DEPS kelp_port_game kelp_port_level kelp_engine_navigation kelp_engine_publisher)
if(TARGET port_game_tests)
  # The main scene and the level it loads name classes of every part of the game.
  get_property(kelp_all_libs GLOBAL PROPERTY KELP_LIBS)
  target_sources(port_game_tests PRIVATE ${PROJECT_SOURCE_DIR}/apps/kelporia/GameModules.cpp)
  target_link_libraries(port_game_tests PRIVATE ${kelp_all_libs})
endif()
