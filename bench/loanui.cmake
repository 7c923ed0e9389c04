# Opening the Loan Report window to its first painted screen, and Budget and Loan.
dawnpath_add_bench(bench_loanui loanui_bench.cpp widget_bench_main.cpp)
target_link_libraries(bench_loanui PRIVATE dawnpath_loanui)
