// Prints an integer through a real format: the value is converted first.
#include <cstdio>

int main() {
    const int x = 5;
    std::printf("%.2f \n", static_cast<double>(x));
    return 0;
}
