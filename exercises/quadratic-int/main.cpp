// Solves a*x^2 + b*x + c = 0 for three integer coefficients.
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// 32-bit arithmetic that wraps modulo 2^32 instead of overflowing.
int plus(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
int fois(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}
int oppose(int a) {
    return static_cast<int>(0u - static_cast<unsigned>(a));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc - 1 != 3) {
        std::printf("%s entier entier entier \n", argv[0]);
        return 1;
    }
    const int a = std::atoi(argv[1]);
    const int b = std::atoi(argv[2]);
    const int c = std::atoi(argv[3]);

    const int delta = plus(fois(b, b), oppose(fois(fois(4, a), c)));
    const int deuxA = fois(2, a);
    if (delta < 0) {
        std::printf("Pas de solution\n");
    } else if (delta == 0) {
        // The single root is an integer quotient: it has no value when 2a is 0 (a = 0,
        // or 2a wrapping to 0). Since 2a is even, the quotient itself always fits.
        if (deuxA == 0) {
            std::fprintf(stderr, "%s : 2a vaut 0, la solution ne peut pas etre calculee\n",
                         argv[0]);
            return 1;
        }
        const float result1 = static_cast<float>(oppose(b) / deuxA);
        std::printf("solution de delta = 0 :\nresult1: %f\n", result1);
    } else {
        const double racine = std::sqrt(static_cast<double>(delta));
        const float result1 = static_cast<float>((oppose(b) + racine) / deuxA);
        const float result2 = static_cast<float>((oppose(b) - racine) / deuxA);
        std::printf("2 solutions pour delta >0 :\nresult1: %f\nresult2: %f\n", result1, result2);
    }
    return 0;
}
