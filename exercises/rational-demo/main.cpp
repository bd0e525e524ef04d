// Prints the rational 12/15 in lowest terms and the integer quotient of its opposite.
#include <cstdio>

#include "rationnel.h"

int main() {
    rationnel r;
    if (creerRationnel(12, 15, &r) != 0) {
        std::printf("le nombre rationnel est incorrect\n");
        return 1;
    }
    std::printf("numerateur %d denominateur %d\n", r.num, r.den);
    std::printf("rationnel oppose %d\n", calculerOposerRationnel(&r));
    return 0;
}
