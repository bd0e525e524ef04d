/* chaine: NUL-terminated byte strings. Every string returned is a new block from
 * memoire_allouer, owned by the caller and given back with memoire_liberer. */
#ifndef CHAINE_H
#define CHAINE_H

#ifdef __cplusplus
extern "C" {
#endif

int chaine_compter_occurrences(const char* s, char c);
/* In place; a NUL replacement cuts the string (later bytes are still replaced). */
void chaine_remplacer_occurrences(char* s, char c, char remplacement);

char* chaine_dupliquer(const char* s);
char* chaine_concatener(const char* s1, const char* s2);
char* chaine_vers_majuscules(const char* s); /* with the current locale's toupper */
char* chaine_vers_minuscules(const char* s); /* with the current locale's tolower */

/* Both cut at the last occurrence of c; without one, the whole string is copied. */
char* chaine_suffixe(const char* s, char c); /* what follows it */
char* chaine_prefixe(const char* s, char c); /* what precedes it */

#ifdef __cplusplus
}
#endif

#endif
