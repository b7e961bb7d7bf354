// TS_ASAN is 1 in a build under AddressSanitizer, TS_TSAN under
// ThreadSanitizer, whichever the compiler: gcc defines __SANITIZE_ADDRESS__
// and __SANITIZE_THREAD__, clang 14 only answers __has_feature.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define TS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TS_ASAN 1
#endif
#endif
#ifndef TS_ASAN
#define TS_ASAN 0
#endif

#if defined(__SANITIZE_THREAD__)
#define TS_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TS_TSAN 1
#endif
#endif
#ifndef TS_TSAN
#define TS_TSAN 0
#endif
