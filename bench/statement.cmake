# Reading bank statements, and reading and replaying them against the loan's
# rate: five years of a loan and an offset account, and 100,000 lines.
dawnpath_add_bench(bench_statement ${CMAKE_CURRENT_LIST_DIR}/statement_bench.cpp)
target_link_libraries(bench_statement PRIVATE dawnpath_statement)
