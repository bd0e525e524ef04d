#include "rationnel.h"

#include <climits>
#include <cstdlib>

int pgcd(int a, int b) {
    return b == 0 ? a : pgcd(b, a % b);
}

void normalisationRationnel(rationnel* r) {
    if (r->num == 0) {
        r->den = 1;
        return;
    }
    const int pg = pgcd(std::abs(r->num), std::abs(r->den));
    r->num /= pg;
    r->den /= pg;
}

int creerRationnel(int a, int b, rationnel* r) {
    if (b == 0 || a == INT_MIN || b == INT_MIN) return 1;
    r->num = b > 0 ? a : -a;
    r->den = std::abs(b);
    normalisationRationnel(r);
    return 0;
}

int calculerOposerRationnel(const rationnel* r) {
    return -r->num / r->den;
}

int claculerInverseRationnel(const rationnel* r) {
    return r->num == 0 ? 0 : r->den / r->num;
}

int calculerAdditionRationnel(const rationnel* r1, const rationnel* r2, rationnel* somme) {
    const long long num =
        static_cast<long long>(r1->num) * r2->den + static_cast<long long>(r2->num) * r1->den;
    const long long den = static_cast<long long>(r1->den) * r2->den;
    // Reduce before narrowing: the sum may fit even when the raw cross products do not.
    long long a = num < 0 ? -num : num, b = den;
    while (b != 0) {
        const long long reste = a % b;
        a = b;
        b = reste;
    }
    const long long pg = a == 0 ? 1 : a;
    const long long n = num / pg, d = den / pg;
    if (n <= INT_MIN || n > INT_MAX || d > INT_MAX) return 1;
    return creerRationnel(static_cast<int>(n), static_cast<int>(d), somme);
}
