#include "strcmp_rec.h"

#include <gtest/gtest.h>

namespace {

TEST(StrcmpRec, ComparesSignedCharacters) {
    struct Cas {
        const char* s;
        const char* t;
        int attendu;
    } const cas[] = {
        {"helloa", "hello", 1}, {"hello", "helloa", 2}, {"", "", 0},  {"hello", "hello", 0},
        {"ab", "ac", 2},        {"b", "a", 1},          {"", "a", 2}, {"\xe9", "a", 2},
    };
    for (const Cas& k : cas) EXPECT_EQ(strcmp_rec(k.s, k.t), k.attendu) << k.s << " / " << k.t;
}

}  // namespace
