# The grid widget: filling 100 000 x 10 cells against QTableWidget and a plain
# vector of texts, and repainting a scrolled view of a small and a large grid.
pavora_add_bench(bench_grid ${CMAKE_CURRENT_LIST_DIR}/grid_bench.cpp)
target_link_libraries(bench_grid PRIVATE cellaro_widget Qt6::Widgets)
