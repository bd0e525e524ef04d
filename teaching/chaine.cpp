#include "chaine.h"

#include <cctype>
#include <cstring>

#include "memoire.h"

namespace {

// Index of the last byte equal to c, or -1; the ending NUL never counts.
long derniere_occurrence(const char* s, char c) {
    long k = -1;
    for (long i = 0; s[i] != '\0'; ++i)
        if (s[i] == c) k = i;
    return k;
}

char* convertir(const char* s, int (*conversion)(int)) {
    char* copie = chaine_dupliquer(s);
    for (char* p = copie; *p != '\0'; ++p)
        *p = static_cast<char>(conversion(static_cast<unsigned char>(*p)));
    return copie;
}

}  // namespace

extern "C" {

int chaine_compter_occurrences(const char* s, char c) {
    int n = 0;
    for (; *s != '\0'; ++s)
        if (*s == c) ++n;
    return n;
}

void chaine_remplacer_occurrences(char* s, char c, char remplacement) {
    const size_t longueur = strlen(s);  // fixed first: a NUL replacement must not end the pass
    for (size_t i = 0; i < longueur; ++i)
        if (s[i] == c) s[i] = remplacement;
}

char* chaine_dupliquer(const char* s) {
    const size_t taille = strlen(s) + 1;
    char* copie = static_cast<char*>(memoire_allouer(taille));
    memcpy(copie, s, taille);
    return copie;
}

char* chaine_concatener(const char* s1, const char* s2) {
    const size_t l1 = strlen(s1);
    const size_t l2 = strlen(s2);
    char* r = static_cast<char*>(memoire_allouer(l1 + l2 + 1));
    memcpy(r, s1, l1);
    memcpy(r + l1, s2, l2 + 1);
    return r;
}

char* chaine_vers_majuscules(const char* s) {
    return convertir(s, toupper);
}
char* chaine_vers_minuscules(const char* s) {
    return convertir(s, tolower);
}

char* chaine_suffixe(const char* s, char c) {
    return chaine_dupliquer(s + derniere_occurrence(s, c) + 1);
}

char* chaine_prefixe(const char* s, char c) {
    long k = derniere_occurrence(s, c);
    const size_t longueur = k < 0 ? strlen(s) : static_cast<size_t>(k);
    char* r = static_cast<char*>(memoire_allouer(longueur + 1));
    memcpy(r, s, longueur);
    r[longueur] = '\0';
    return r;
}

}  // extern "C"
