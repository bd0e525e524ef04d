// Exchanges texts held in global arrays through a global buffer, then divides by a global.
#include <cstdio>

char chaine1[255] = "";
char chaine2[96] =
    "en utilisant watch nom_variable. L'arrêt peut être conditionnel en utilisant watch "
    "condition.";
char chaine3[52] = " lorsque le contenu de la variable change de valeur";
char chaine4[96] = "Il est possible de créér des points d'arrêt";
int dix = 10;

namespace {

void copier(const char* source, char* destination) {
    while (*source != '\0') *destination++ = *source++;
    *destination = '\0';
}

}  // namespace

int main() {
    copier(chaine2, chaine1);
    copier(chaine4, chaine2);
    copier(chaine1, chaine4);
    copier(chaine3, chaine1);

    std::printf("%s%s%s\n", chaine2, chaine3, chaine4);
    std::printf("20/10=%d\n", 20 / dix);
    return 0;
}
