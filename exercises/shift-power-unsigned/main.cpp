// Shifts 1 left under a loop bound compared without sign: the bound -10 reads as
// 4294967286, so the loop runs 4294967287 rounds and the value ends at 0.
#include <cstdio>

int main() {
    // volatile keeps every round: the optimiser may not replace the loop by its result.
    volatile unsigned valeur = 1;
    const unsigned borne = static_cast<unsigned>(-10);
    for (unsigned compteur = 0; compteur <= borne; ++compteur) valeur = valeur << 1;
    std::printf("%d\n", static_cast<int>(valeur));
    return 0;
}
