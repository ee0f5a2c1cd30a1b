# The grid control: writing a 600-month schedule through Cells(r, c).Text
# against the grid widget's own TextMatrix writes of the same texts.
pavora_add_bench(bench_cellaro ${CMAKE_CURRENT_LIST_DIR}/cellaro_bench.cpp)
target_link_libraries(bench_cellaro PRIVATE Cellaro cellaro_widget Qt6::Widgets)

# Database transfer: SaveToDatabase and LoadFromDatabase of 100 000 x 5 cells
# against the same work done straight with SQLite.
find_package(SQLite3 REQUIRED)
pavora_add_bench(bench_cellaro_database ${CMAKE_CURRENT_LIST_DIR}/cellaro_database_bench.cpp)
target_link_libraries(bench_cellaro_database PRIVATE Cellaro SQLite::SQLite3 Qt6::Widgets)
