// Exchanges two heap copies of texts through a local buffer and prints the three texts.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char premier[] =
    "en utilisant watch nom_variable. L'arrêt peut être conditionnel en utilisant watch "
    "condition.";
const char second[] = " lorsque le contenu de la variable change de valeur";
const char troisieme[] = "Il est possible de créér des points d'arrêt";

char* copier(const char* source, char* destination) {
    char* d = destination;
    while (*source != '\0') *d++ = *source++;
    *d = '\0';
    return destination;
}

// A new block (malloc) holding a copy of s, with room for at least `place` bytes so that
// a longer text can be copied in later. Ends the program when no block can be had.
char* chaine_dupliquer(const char* s, std::size_t place = 0) {
    const std::size_t taille = std::strlen(s) + 1;
    char* copie = static_cast<char*>(std::malloc(place > taille ? place : taille));
    if (copie == nullptr) {
        std::fprintf(stderr, "probleme d allocation\n");
        std::exit(1);
    }
    return copier(s, copie);
}

}  // namespace

int main() {
    char chaine1[255];
    int dix = 10;
    (void)dix;

    // chaine2 and chaine4 exchange their contents: each needs room for the longer one.
    const std::size_t place = std::max(sizeof premier, sizeof troisieme);
    char* chaine2 = chaine_dupliquer(premier, place);
    char* chaine3 = chaine_dupliquer(second);
    char* chaine4 = chaine_dupliquer(troisieme, place);

    copier(chaine2, chaine1);
    copier(chaine4, chaine2);
    copier(chaine1, chaine4);
    copier(chaine3, chaine1);

    std::printf("%s%s%s\n", chaine2, chaine3, chaine4);

    std::free(chaine2);
    std::free(chaine3);
    std::free(chaine4);
    return 0;
}
