kelp_tests(framework_save_peer_tests framework/save/peer DEPS kelp_framework_save)
# The tests start the real game in-process.
kelp_link_game(framework_save_peer_tests)

# The C# peer: the save classes in a library of the game's library name, and the program.
find_program(KELP_MCS mcs)
find_program(KELP_MONO mono)
if(TARGET framework_save_peer_tests)
  if(KELP_MCS AND KELP_MONO)
    set(peer_source ${CMAKE_CURRENT_SOURCE_DIR}/framework/save/peer)
    set(peer_dir ${CMAKE_CURRENT_BINARY_DIR}/save-peer)
    string(REGEX REPLACE ",.*" "" peer_library "${KELP_SAVE_ASSEMBLY}")
    file(GLOB peer_records CONFIGURE_DEPENDS ${peer_source}/records/*.cs ${peer_source}/bench/*.cs)
    file(GLOB peer_program CONFIGURE_DEPENDS ${peer_source}/*.cs)
    add_custom_command(
      OUTPUT ${peer_dir}/${peer_library}.dll ${peer_dir}/SavePeer.exe
      COMMAND ${CMAKE_COMMAND} -E make_directory ${peer_dir}
      COMMAND ${KELP_MCS} -nologo -warnaserror -target:library -out:${peer_dir}/${peer_library}.dll ${peer_records}
      COMMAND ${KELP_MCS} -nologo -warnaserror -r:${peer_dir}/${peer_library}.dll -out:${peer_dir}/SavePeer.exe ${peer_program}
      DEPENDS ${peer_records} ${peer_program}
      COMMENT "Building the C# save peer"
      VERBATIM)
    add_custom_target(save_peer ALL DEPENDS ${peer_dir}/${peer_library}.dll ${peer_dir}/SavePeer.exe)
    add_dependencies(framework_save_peer_tests save_peer)
    # In a generated header, as the checkout's paths are: the compiler's command line stays the same.
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/SavePeerPaths.h
         CONTENT "#pragma once\n#define KELP_MONO \"${KELP_MONO}\"\n#define KELP_SAVE_PEER \"${peer_dir}/SavePeer.exe\"\n")
    target_compile_definitions(framework_save_peer_tests PRIVATE KELP_HAS_SAVE_PEER)
  else()
    message(WARNING "mcs or mono is missing: the save peer is not built and its tests fail (scripts/setup installs them)")
  endif()
endif()
