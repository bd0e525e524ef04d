#include "chaine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "memoire.h"

namespace {

// Takes a new string from the module, gives it back and returns its text.
std::string rendre(char* s) {
    std::string texte = s;
    memoire_liberer(s);
    return texte;
}

TEST(Chaine, CountsOccurrences) {
    struct Cas {
        const char* s;
        char c;
        int n;
    } const cas[] = {
        {"hello", 'l', 2}, {"hello", 'z', 0}, {"", 'a', 0}, {"hello", '\0', 0}, {"aaa", 'a', 3}};
    for (const Cas& k : cas)
        EXPECT_EQ(chaine_compter_occurrences(k.s, k.c), k.n) << k.s << " / " << k.c;
}

TEST(Chaine, ReplacesInPlace) {
    char mot[] = "banana";
    chaine_remplacer_occurrences(mot, 'a', 'o');
    EXPECT_STREQ(mot, "bonono");

    char coupe[] = "banana";
    chaine_remplacer_occurrences(coupe, 'a', '\0');
    EXPECT_EQ(memcmp(coupe, "b\0n\0n\0", 7), 0);  // every byte replaced, not just the first
}

TEST(Chaine, BuildsNewStrings) {
    const char* source = "Hello, World!";
    char* copie = chaine_dupliquer(source);
    EXPECT_NE(copie, source);
    EXPECT_EQ(rendre(copie), source);
    EXPECT_EQ(rendre(chaine_concatener("", "abc")), "abc");
    EXPECT_EQ(rendre(chaine_concatener("ab", "cd")), "abcd");
    EXPECT_EQ(rendre(chaine_concatener("", "")), "");
    EXPECT_EQ(rendre(chaine_vers_majuscules(source)), "HELLO, WORLD!");
    EXPECT_EQ(rendre(chaine_vers_minuscules(source)), "hello, world!");
    EXPECT_STREQ(source, "Hello, World!");
}

TEST(Chaine, CutsAtTheLastOccurrence) {
    struct Cas {
        const char* s;
        char c;
        const char* prefixe;
        const char* suffixe;
    } const cas[] = {
        {"path/to/file", '/', "path/to", "file"},
        {"path/to/file", 'x', "path/to/file", "path/to/file"},
        {"abc/", '/', "abc", ""},
        {"/abc", '/', "", "abc"},
        {"", '/', "", ""},
    };
    for (const Cas& k : cas) {
        const std::string prefixe = rendre(chaine_prefixe(k.s, k.c));
        const std::string suffixe = rendre(chaine_suffixe(k.s, k.c));
        EXPECT_EQ(prefixe, k.prefixe) << k.s;
        EXPECT_EQ(suffixe, k.suffixe) << k.s;
        if (strchr(k.s, k.c) != nullptr && k.c != '\0') {
            EXPECT_EQ(prefixe + k.c + suffixe, k.s);
        }
    }
}

}  // namespace
