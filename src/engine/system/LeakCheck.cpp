// Read by LeakSanitizer, in the builds that have it. The graphics and sound drivers need no entry, because they stay
// loaded and so what they hold stays reachable.
extern "C" {

/// SDL loses a block of D-Bus's when it finds no session bus.
[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

[[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
