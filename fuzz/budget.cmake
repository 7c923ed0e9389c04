# The three data-file readers of the budget.
dawnpath_add_fuzzer(fuzz_budget_file budget_file_fuzz.cpp FuzzFile.cpp)
dawnpath_add_fuzzer(fuzz_catalogue catalogue_fuzz.cpp FuzzFile.cpp)
dawnpath_add_fuzzer(fuzz_links_file links_file_fuzz.cpp FuzzFile.cpp)
