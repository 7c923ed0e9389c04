# The yearly totals and the budget file over a large budget.
dawnpath_add_bench(bench_budget budget_bench.cpp)
