// Built with the address sanitizer, a binary that draws through GL may crash in its leak check at exit, on the
// sanitizer's own record of the dynamic TLS of the libraries that the GL driver loads. Without that record the check
// still scans every thread's stack and static TLS. The real program's tests give the game the same option.
#ifdef __SANITIZE_ADDRESS__
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
