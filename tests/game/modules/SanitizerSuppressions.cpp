// The HTTP library's TLS layer keeps a small per-thread state for the worker threads that made requests;
// the pool's threads outlive the leak check at exit, so that state reads as leaked.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:CRYPTO_zalloc\n";
}
