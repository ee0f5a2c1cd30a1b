# The property bag's text form: the cost per line of reading 4 000, 40 000
# and 120 000 distinct names.
pavora_add_bench(bench_property_bag ${CMAKE_CURRENT_LIST_DIR}/property_bag_bench.cpp)
target_link_libraries(bench_property_bag PRIVATE ControlHost Qt6::Widgets)
