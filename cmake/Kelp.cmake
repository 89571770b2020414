# kelp_library(NAME DIR [DEPS ...]): a library of every .cpp directly in DIR.
# A folder without sources becomes a header-only interface library.
function(kelp_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY KELP_LIBS ${name})
endfunction()

# kelp_subdirs(DIR...): adds each listed subfolder that has a CMakeLists.txt.
macro(kelp_subdirs)
  foreach(sub ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt)
      add_subdirectory(${sub})
    endif()
  endforeach()
endmacro()

# kelp_tests(NAME DIR [DEPS ...]): one GoogleTest program of every .cpp in DIR, run by CTest.
function(kelp_tests name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} kelp_testsupport GTest::gtest GTest::gtest_main GTest::gmock)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  target_compile_definitions(${name} PRIVATE "KELP_TEST_DIR=KELP_SOURCE_DIR \"/${rel}\"")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# kelp_link_game(TARGET [SOURCES...]): for tests that read the game's real scenes and data,
# which name classes of every part of the game: the game's registration, every library, and
# any extra fixture sources.
function(kelp_link_game target)
  if(NOT TARGET ${target})
    return()
  endif()
  get_property(all_libs GLOBAL PROPERTY KELP_LIBS)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/apps/kelporia/GameModules.cpp
                                   ${PROJECT_SOURCE_DIR}/tests/support/game/GameWorld.cpp ${ARGN})
  target_link_libraries(${target} PRIVATE ${all_libs})
endfunction()
