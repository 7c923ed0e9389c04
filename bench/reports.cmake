dawnpath_add_bench(bench_reports ${CMAKE_CURRENT_LIST_DIR}/reports_bench.cpp)
target_link_libraries(bench_reports PRIVATE dawnpath_ui)
