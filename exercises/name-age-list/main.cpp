// Stores name and age arguments in two parallel tables and lists the tables four times.
#include <cstdio>

namespace {

constexpr int Taille = 30;

void lister(const char* const* noms, const int* ages, int n) {
    for (int k = 0; k < n; ++k) std::printf("%s a %d ans.\n", noms[k], ages[k]);
}

void f1(const char* const* noms, const int* ages, int n) {
    lister(noms, ages, n);
    std::printf("---\n");
}

void f2(const char* const* noms, const int* ages, int n) {
    lister(noms, ages, n);
    std::printf("---\n");
}

void f3(const char* const* noms, const int* ages, int n) {
    lister(noms, ages, n);
    std::printf("---\n");
}

void f4(const char* const* noms, const int* ages, int n) {
    const char* const* nom = noms;
    const int* age = ages;
    for (const int* fin = ages + n; age != fin; ++nom, ++age)
        std::printf("%s a %d ans.\n", *nom, *age);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("il faut rentrer nom age ...");
        return 1;
    }

    // An entry's index is the position of the argument that filled it; entries no
    // argument reaches stay an empty name and age 0, and arguments past the tables are
    // not stored.
    const char* noms[Taille];
    int ages[Taille];
    for (int k = 0; k < Taille; ++k) {
        noms[k] = "";
        ages[k] = 0;
    }
    for (int i = 1; i < argc && i < Taille; ++i) {
        if (i % 2 == 1)
            noms[i] = argv[i];
        else
            ages[i] = static_cast<signed char>(argv[i][0]);
    }

    f1(noms, ages, Taille);
    f2(noms, ages, Taille);
    f3(noms, ages, Taille);
    f4(noms, ages, Taille);
    return 0;
}
