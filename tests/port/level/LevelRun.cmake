# Runs the game for a minute of game time from its first scene in a fresh data folder: it must
# reach the level (whose save record is then in the save file) and log no error on the way.
# Called by CTest with KELPORIA and DATA_DIR.
# EMULATOR (qemu for a cross build, else empty) runs the programs.
include(${CMAKE_CURRENT_LIST_DIR}/../../support/RunGame.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")
kelp_run_game(kelporia RUNNER "${EMULATOR}" GAME "${KELPORIA}" SECONDS 60 FIXED_DT 0.02 WARNINGS LEVEL_RECORD)
