# Whole runs of dawnpath-cli against a one-line QtCore program.
add_executable(bench_cli_floor ${CMAKE_CURRENT_LIST_DIR}/cli_floor.cpp)
target_link_libraries(bench_cli_floor PRIVATE Qt6::Core dawnpath_settings)
dawnpath_add_bench(bench_cli ${CMAKE_CURRENT_LIST_DIR}/cli_bench.cpp)
target_compile_definitions(bench_cli PRIVATE
    DAWNPATH_CLI="$<TARGET_FILE:dawnpath-cli>"
    DAWNPATH_CLI_FLOOR="$<TARGET_FILE:bench_cli_floor>")
add_dependencies(bench_cli dawnpath-cli bench_cli_floor)
