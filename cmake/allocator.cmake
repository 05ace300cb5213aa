# The programs make and free millions of small strings (a line, a word, a TOC item each);
# jemalloc serves them markedly faster than the C library's malloc, and like it answers an
# allocation that cannot be had with std::bad_alloc, so a document too large for memory
# still fails alone. Linked into the programs only (it takes over malloc for the whole
# process), and not into the sanitizer build, which brings an allocator of its own. Without
# the package the programs keep the C library's malloc.
option(TOC_JEMALLOC "Link the programs with jemalloc" ON)
if(TOC_JEMALLOC AND NOT TOC_SANITIZE)
    find_package(PkgConfig QUIET)
    if(PkgConfig_FOUND)
        pkg_check_modules(JEMALLOC QUIET IMPORTED_TARGET jemalloc)
    endif()
endif()

function(toc_use_fast_allocator program)
    if(NOT TARGET PkgConfig::JEMALLOC)
        return()
    endif()
    # No symbol of it is called by name: keep it among the needed libraries all the same.
    target_link_options(${program} PRIVATE "LINKER:--push-state,--no-as-needed")
    target_link_libraries(${program} PRIVATE PkgConfig::JEMALLOC)
    target_link_options(${program} PRIVATE "LINKER:--pop-state")
endfunction()
