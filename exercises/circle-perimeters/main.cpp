// Prints the perimeters of the circles of radius 1 to 10, truncated.
#include <cstdio>

namespace {

float perimetre(int r) {
    return static_cast<float>((2 * r) * 3.14);
}

}  // namespace

int main() {
    for (int r = 1; r <= 10; ++r) std::printf("%d ", static_cast<int>(perimetre(r)));
    return 0;
}
