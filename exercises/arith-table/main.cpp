// Applies one of four integer operations to two operands: arith-table a b numero.
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// Sum and product wrap modulo 2^32 instead of overflowing.
int somme(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
int multiplication(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}
// Callers check the divisor first (see main): b is never 0 here, and INT_MIN / -1
// never reaches quotient.
int quotient(int a, int b) {
    return a / b;
}
int modulo(int a, int b) {
    return b == -1 ? 0 : a % b;
}

using operation = int (*)(int, int);
const operation operations[] = {somme, multiplication, quotient, modulo};
constexpr int QuotientIndex = 2;
constexpr int ModuloIndex = 3;

void saisie(char** argv, int* a, int* b, int* k) {
    *a = std::atoi(argv[1]);
    *b = std::atoi(argv[2]);
    *k = std::atoi(argv[3]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc - 1 < 3) {
        std::fprintf(stderr, "%s entier entier numero_de_fonction \n", argv[0]);
        return 1;
    }
    int a, b, k;
    saisie(argv, &a, &b, &k);

    if (k > 3 || k < 0) {
        std::printf("\nMauvais numero de fonction. \n");
        return 0;
    }
    if ((k == QuotientIndex || k == ModuloIndex) && b == 0) {
        std::fprintf(stderr, "\nDivision par zero impossible.\n");
        return 1;
    }
    if (k == QuotientIndex && a == INT_MIN && b == -1) {
        std::fprintf(stderr, "\nLe quotient de %d par -1 depasse les entiers 32 bits.\n", a);
        return 1;
    }
    std::printf("\nResultat : %d.\n", operations[k](a, b));
    return 0;
}
