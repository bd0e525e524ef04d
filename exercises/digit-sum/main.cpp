// Asks for a number from 10 to 99 and prints the sum of its two digits.
#include <cctype>
#include <cstdio>

namespace {

enum class Lecture { Nombre, PasUnNombre, Fin };

// Reads an optionally signed decimal integer after blanks, as scanf's %d would, and
// leaves what follows its digits for the next read. A word that does not start like a
// number is consumed whole, so that the next read moves on. Values past the int range
// saturate: they are out of range for the caller anyway.
Lecture lireEntier(int* n) {
    int c;
    do c = std::getchar();
    while (c != EOF && std::isspace(c));
    if (c == EOF) return Lecture::Fin;

    bool negatif = false;
    if (c == '+' || c == '-') {
        negatif = c == '-';
        c = std::getchar();
    }
    if (c == EOF || !std::isdigit(c)) {
        while (c != EOF && !std::isspace(c)) c = std::getchar();
        return Lecture::PasUnNombre;
    }
    long long valeur = 0;
    for (; c != EOF && std::isdigit(c); c = std::getchar())
        if (valeur <= 1LL << 32) valeur = valeur * 10 + (c - '0');
    if (c != EOF) std::ungetc(c, stdin);
    if (negatif) valeur = -valeur;
    *n = valeur < -2147483648LL  ? -2147483647 - 1
         : valeur > 2147483647LL ? 2147483647
                                 : static_cast<int>(valeur);
    return Lecture::Nombre;
}

}  // namespace

int main() {
    int nombre = 0;
    for (;;) {
        std::printf("choisit un nombre : ");
        const Lecture lu = lireEntier(&nombre);
        if (lu == Lecture::Fin) {
            std::fprintf(stderr, "\nfin de l entree sans nombre compatible\n");
            return 1;
        }
        if (lu == Lecture::Nombre && nombre >= 10 && nombre <= 99) break;
        std::printf("ce n est pas un nombre compatible\n");
    }
    const int unite = nombre % 10;
    const int decimal = nombre / 10;
    std::printf("Le resultat est : %d\n", unite + decimal);
    return 0;
}
