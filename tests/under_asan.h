// KAMKES_TEST_UNDER_ASAN is defined where the tests are built with AddressSanitizer, whose shadow
// memory and quarantine come on top of what the program holds (GCC and clang say so differently).
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define KAMKES_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KAMKES_TEST_UNDER_ASAN 1
#endif
#endif
