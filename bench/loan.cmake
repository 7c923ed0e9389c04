dawnpath_add_bench(bench_loan ${CMAKE_CURRENT_LIST_DIR}/loan_bench.cpp)
