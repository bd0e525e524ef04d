// Lists its integer arguments and says whether they never increase.
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void afficherToutTableau(const int* tableau, int n) {
    for (int i = 0; i < n; ++i) std::printf("%d\n", tableau[i]);
}

// True unless some entry is greater than the one before it.
bool f1(const int* tableau, int n) {
    std::printf("dans f1 %d  \n", n);
    for (int i = 1; i < n; ++i)
        if (tableau[i] > tableau[i - 1]) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int n = argc - 1;
    std::vector<int> tableau(n);
    for (int i = 0; i < n; ++i) tableau[i] = std::atoi(argv[i + 1]);

    std::printf("dans le main %d\n", n);
    afficherToutTableau(tableau.data(), n);
    const bool decroissant = f1(tableau.data(), n);
    std::printf("%s decroissant \n\n", decroissant ? "est" : "n'est pas");
    return 0;
}
