# The grid control's Eval against muparser (Debian libmuparser-dev), and its
# clipboard copy of a 100 000 x 10 block against joining the texts by hand.
find_package(muparser REQUIRED)
pavora_add_bench(bench_transfer ${CMAKE_CURRENT_LIST_DIR}/transfer_bench.cpp)
target_link_libraries(bench_transfer PRIVATE Cellaro muparser::muparser Qt6::Widgets)
