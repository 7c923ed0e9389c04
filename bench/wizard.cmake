dawnpath_add_bench(bench_wizard wizard_bench.cpp)
target_link_libraries(bench_wizard PRIVATE dawnpath_ui Qt6::Test)
