dawnpath_add_bench(bench_wizard wizard_bench.cpp widget_bench_main.cpp)
target_link_libraries(bench_wizard PRIVATE dawnpath_wizard Qt6::Test)
