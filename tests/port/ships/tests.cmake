kelp_tests(port_ships_tests port/ships DEPS kelp_port_ships kelp_port_level kelp_testsupport)
# The ships run on the real level, with the level tests' fixture and every class of the game.
kelp_link_game(port_ships_tests ${CMAKE_CURRENT_LIST_DIR}/../level/LevelFixture.cpp)

# Reads a data folder's save with the game's reader, for the run below.
add_executable(kelporia-save-probe ${CMAKE_CURRENT_LIST_DIR}/probe/SaveProbe.cpp)
target_include_directories(kelporia-save-probe PRIVATE ${PROJECT_SOURCE_DIR})
kelp_link_game(kelporia-save-probe)

# The real game for ten minutes of game time, twice on the same data folder, from the save of
# tests/fixtures/first-pier (the first dock open, its crew hired): ships cycle, the crew
# delivers, and nothing is logged as an error.
add_test(NAME kelporia_ships_ten_minutes
         COMMAND ${CMAKE_COMMAND} -DKELPORIA=$<TARGET_FILE:kelporia> "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                 -DPROBE=$<TARGET_FILE:kelporia-save-probe>
                 -DSAVE=${PROJECT_SOURCE_DIR}/tests/fixtures/first-pier/save
                 -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/ships-run-data
                 -P ${CMAKE_CURRENT_LIST_DIR}/ShipsRun.cmake)
set_tests_properties(kelporia_ships_ten_minutes PROPERTIES TIMEOUT 600)
