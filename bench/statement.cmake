# Reading bank statements: five years of a loan and an offset account, and
# 100,000 lines.
dawnpath_add_bench(bench_statement ${CMAKE_CURRENT_LIST_DIR}/statement_bench.cpp)
target_link_libraries(bench_statement PRIVATE dawnpath_statement)
