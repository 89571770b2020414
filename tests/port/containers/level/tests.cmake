# The containers pier on the real Level_1, whose scene names every class of the game.
kelp_tests(port_containers_level_tests port/containers/level DEPS kelp_port_containers kelp_port_level kelp_testsupport)
kelp_link_game(port_containers_level_tests ${CMAKE_CURRENT_LIST_DIR}/../../level/LevelFixture.cpp)
