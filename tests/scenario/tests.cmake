# Level_1 played from its main scene: the two-piers save and a long run on it. The long run
# takes minutes in a debug build, so this program has its own time limit.
file(GLOB scenario_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(scenario_tests ${scenario_sources})
target_link_libraries(scenario_tests PRIVATE kelp_testsupport GTest::gtest GTest::gtest_main GTest::gmock)
target_compile_definitions(scenario_tests PRIVATE "KELP_TEST_DIR=KELP_SOURCE_DIR \"/tests/scenario\"")
kelp_link_game(scenario_tests)
include(GoogleTest)
gtest_discover_tests(scenario_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 1800)

# The real game for an hour of game time on a copy of the two-piers save, with no error; its
# first half hour earns what the crews' cargo is worth.
add_test(NAME kelporia_two_piers_hour
         COMMAND ${CMAKE_COMMAND} -DKELPORIA=$<TARGET_FILE:kelporia> -DPROBE=$<TARGET_FILE:kelporia-save-probe>
                 "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DSAVE_DIR=${PROJECT_SOURCE_DIR}/tests/fixtures/two-piers
                 -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/two-piers-run-data -DSECONDS=3600
                 -P ${CMAKE_CURRENT_LIST_DIR}/TwoPiersRun.cmake)
set_tests_properties(kelporia_two_piers_hour PROPERTIES TIMEOUT 3000)

