# Helpers shared by every directory: programs of the game directory and the one test binary.

# cardhall_program(<target> <FILE.EXE> <sources>...): a program placed in the game directory
# under its file name, finding libcardkit beside itself; installed into the installed game
# directory.
function(cardhall_program target file_name)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE cardkit)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${file_name}
    RUNTIME_OUTPUT_DIRECTORY ${CARDHALL_GAME_DIR}
    BUILD_RPATH "$ORIGIN"
    INSTALL_RPATH "$ORIGIN")
  set_property(GLOBAL APPEND PROPERTY CARDHALL_PROGRAM_TARGETS ${target})
  set_property(GLOBAL APPEND PROPERTY CARDHALL_GAME_DIR_PROGRAMS ${target})
  install(TARGETS ${target} RUNTIME DESTINATION ${CARDHALL_INSTALL_GAME_DIR})
endfunction()

# cardhall_tests(SOURCES <files>... [LIBRARIES <targets>...]): adds test sources to the single
# test binary built in tests/.
function(cardhall_tests)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  foreach(source ${ARG_SOURCES})
    get_filename_component(absolute ${source} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY CARDHALL_TEST_SOURCES ${absolute})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY CARDHALL_TEST_LIBRARIES ${ARG_LIBRARIES})
endfunction()
