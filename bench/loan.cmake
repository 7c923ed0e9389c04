dawnpath_add_bench(bench_loan ${CMAKE_CURRENT_LIST_DIR}/loan_bench.cpp)
dawnpath_add_bench(bench_afford ${CMAKE_CURRENT_LIST_DIR}/afford_bench.cpp)
dawnpath_add_bench(bench_lender ${CMAKE_CURRENT_LIST_DIR}/lender_bench.cpp)
