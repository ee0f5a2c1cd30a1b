# The comparison window: opening it for two 600-month loans until both charts
# have painted, against opening the 600-month annuity schedule window.
pavora_add_bench(bench_compare_window ${CMAKE_CURRENT_LIST_DIR}/compare_window_bench.cpp)
target_include_directories(bench_compare_window PRIVATE ${CMAKE_SOURCE_DIR}/app/windows/tests)
target_link_libraries(bench_compare_window PRIVATE orvel_windows)
