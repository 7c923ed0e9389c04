# The three data-file readers of the budget.
dawnpath_add_fuzzer(fuzz_budget_file budget_file_fuzz.cpp FuzzFile.cpp)
dawnpath_add_fuzzer(fuzz_catalogue catalogue_fuzz.cpp FuzzFile.cpp)
dawnpath_add_fuzzer(fuzz_links_file links_file_fuzz.cpp FuzzFile.cpp)
# The Budget Summary Report laid out from a fuzzed budget file.
dawnpath_add_fuzzer(fuzz_budget_report budget_report_fuzz.cpp FuzzFile.cpp)
target_link_libraries(fuzz_budget_report PRIVATE dawnpath_report_layout)
