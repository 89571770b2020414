# The fishing mode drawn in a real window under Xvfb, as the game draws it; the picture is read
# back and what should be on it is looked for where the camera shows it.
if(NOT KELP_GL_TESTS)
  return()
endif()
find_program(KELP_XVFB_RUN xvfb-run)
if(NOT KELP_XVFB_RUN)
  message(WARNING "xvfb-run was not found (scripts/setup installs it): the fishing picture test is not built")
  return()
endif()
add_executable(fishing_picture_tests ${CMAKE_CURRENT_LIST_DIR}/FishingPictureTest.cpp)
target_link_libraries(fishing_picture_tests PRIVATE kelp_engine_gl kelp_testsupport GTest::gtest GTest::gtest_main)
kelp_link_game(fishing_picture_tests ${CMAKE_CURRENT_LIST_DIR}/../game/FishingGameFixture.cpp
               ${PROJECT_SOURCE_DIR}/tests/support/game/LevelGameTest.cpp)
add_test(NAME fishing_picture_tests
         COMMAND ${KELP_XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:fishing_picture_tests>)
set_tests_properties(fishing_picture_tests PROPERTIES TIMEOUT 600 ENVIRONMENT
                     "LIBGL_ALWAYS_SOFTWARE=1;ASAN_OPTIONS=detect_leaks=0")
