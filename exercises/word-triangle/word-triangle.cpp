// Prints a word shortened by one letter per line.
#include <cstdio>
#include <cstring>

namespace {

// Leaves s holding its first letter only.
void afficheTriangle(char* s) {
    const size_t longueur = strlen(s);
    for (size_t i = longueur; i >= 1; --i) {
        s[i] = '\0';
        printf("%s\n", s);
    }
}

}  // namespace

int main() {
    char mot[8] = "Bonjour";
    afficheTriangle(mot);
    return 0;
}
