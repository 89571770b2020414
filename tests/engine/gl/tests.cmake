# The GL backend's tests draw into a real window, so they run under Xvfb (Mesa's software GL):
# the program is started by xvfb-run, which gives it a display of its own. Nothing else links
# the GL library, so every other test stays free of a display.
if(NOT KELP_GL_TESTS)
  return()
endif()
find_program(KELP_XVFB_RUN xvfb-run)
if(NOT KELP_XVFB_RUN)
  message(WARNING "xvfb-run was not found (scripts/setup installs it): the GL tests are not built")
  return()
endif()
file(GLOB gl_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(engine_gl_tests ${gl_test_sources})
# The player's drag test builds the player as its own tests do.
target_link_libraries(engine_gl_tests PRIVATE kelp_engine_gl kelp_framework_input kelp_characters_player kelp_port_zones
                      kelp_port_progression kelp_port_upgrades kelp_resources_money kelp_engine_navigation
                      kelp_engine_publisher kelp_progression_camera kelp_testsupport GTest::gtest GTest::gtest_main)
# The level test runs the game itself; the picture test loads its scenes in this process.
add_dependencies(engine_gl_tests kelporia)
kelp_link_game(engine_gl_tests ${PROJECT_SOURCE_DIR}/tests/support/game/LevelGameTest.cpp)
target_compile_definitions(engine_gl_tests PRIVATE KELPORIA_EXE="$<TARGET_FILE:kelporia>"
                           KELP_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
add_test(NAME engine_gl_tests
         COMMAND ${KELP_XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:engine_gl_tests>)
# Under the sanitizers, leak checking is off for this program alone: Mesa's driver is unloaded
# before the process ends, so what it keeps cannot be told from the game's own allocations (the
# headless tests check those); every other check stays on.
set_tests_properties(engine_gl_tests PROPERTIES TIMEOUT 600 ENVIRONMENT
                     "LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0")
