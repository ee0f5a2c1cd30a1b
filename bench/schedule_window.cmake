# The annuity schedule window: opening it for 600 months until its grid has
# painted, against the plain build plus one paint of a filled grid.
pavora_add_bench(bench_schedule_window ${CMAKE_CURRENT_LIST_DIR}/schedule_window_bench.cpp)
target_include_directories(bench_schedule_window PRIVATE ${CMAKE_SOURCE_DIR}/app/windows/tests)
target_link_libraries(bench_schedule_window PRIVATE orvel_windows)
