# The grid control: writing a 600-month schedule through Cells(r, c).Text
# against the grid widget's own TextMatrix writes of the same texts.
pavora_add_bench(bench_cellaro ${CMAKE_CURRENT_LIST_DIR}/cellaro_bench.cpp)
target_link_libraries(bench_cellaro PRIVATE Cellaro cellaro_widget Qt6::Widgets)
