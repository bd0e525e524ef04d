// Solves a*x^2 + b*x + c = 0 for three real coefficients, in single precision.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Truncates toward zero. Values past the int range (or NaN) have no truncation; they
// saturate, NaN counting as negative, so an undefined discriminant means no solution.
int tronquer(float x) {
    if (std::isnan(x) || x <= -2147483648.0f) return std::numeric_limits<int>::min();
    if (x >= 2147483648.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(x);
}

// Sets the slots to the roots; a null slot means that root does not exist.
void resolution(float a, float b, float c, float** s1, float** s2) {
    const int delta = tronquer(b * b - 4 * a * c);
    if (delta < 0) {
        *s1 = nullptr;
        *s2 = nullptr;
    } else if (delta == 0) {
        **s1 = -b / (a + a);
        *s2 = nullptr;
    } else {
        const double racine = std::sqrt(static_cast<double>(delta));
        **s1 = static_cast<float>((-b + racine) / (2.0 * a));
        **s2 = static_cast<float>((-b - racine) / (2.0 * a));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc - 1 != 3) return 1;
    const float a = static_cast<float>(std::atof(argv[1]));
    const float b = static_cast<float>(std::atof(argv[2]));
    const float c = static_cast<float>(std::atof(argv[3]));

    float x1 = 0, x2 = 0;
    float* s1 = &x1;
    float* s2 = &x2;
    resolution(a, b, c, &s1, &s2);

    if (s1 == nullptr)
        std::printf("Il n y a pas de solution");
    else if (s2 == nullptr)
        std::printf("l equation a une solution : %f\n", *s1);
    else
        std::printf("l equation a deux solution s1: %f, s2: %f\n", *s1, *s2);
    return 0;
}
