// Part of every program in a sanitizer build.
extern "C" {

// Graphics drivers stay loaded: once unloaded, what their globals point at would be reported as leaked.
int dlclose(void*) {
    return 0;
}

// D-Bus, which SDL connects to, keeps its buffers until the process ends, and fontconfig its configuration.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:libfontconfig\n";
}

// Tests read the programs' stderr.
const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
