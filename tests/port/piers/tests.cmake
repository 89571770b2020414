kelp_tests(port_piers_tests port/piers DEPS kelp_port_piers kelp_port_level kelp_testsupport)
# The piers run on the real level, with the level tests' fixture and every class of the game.
get_property(kelp_all_libs GLOBAL PROPERTY KELP_LIBS)
target_sources(port_piers_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../level/LevelFixture.cpp
               ${PROJECT_SOURCE_DIR}/apps/kelporia/GameModules.cpp)
target_link_libraries(port_piers_tests PRIVATE ${kelp_all_libs})
