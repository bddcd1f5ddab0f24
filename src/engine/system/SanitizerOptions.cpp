// Read by the sanitizers, in the builds that have them. The graphics and sound drivers need no entry, because they stay
// loaded and so what they hold stays reachable.
extern "C" {

/// SDL loses a block of D-Bus's when it finds no session bus.
[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

[[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Fresh pages are what ASan spends most of its time on, so it is to reuse memory sooner and keep it. GCC 12's leak
/// search can crash over the thread-local storage of a loaded driver, unless it leaves that alone.
[[gnu::visibility("default"), gnu::weak]] const char* __asan_default_options() {
    return "quarantine_size_mb=64:allocator_release_to_os_interval_ms=-1:malloc_context_size=12:"
           "intercept_tls_get_addr=0";
}
}
