// Exports zeltest alone: it ignores the text and returns 0.
extern "C" __attribute__((visibility("default"))) int zeltest(const char*) { return 0; }
