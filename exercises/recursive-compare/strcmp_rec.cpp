#include "strcmp_rec.h"

extern "C" int strcmp_rec(const char* s, const char* t) {
    const signed char a = static_cast<signed char>(*s);
    const signed char b = static_cast<signed char>(*t);
    if (a == '\0' && b == '\0') return 0;
    if (a < b) return 2;
    if (a > b) return 1;
    return strcmp_rec(s + 1, t + 1);
}
