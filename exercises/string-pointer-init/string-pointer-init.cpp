// Changes the first letter of a word reached through a pointer.
#include <cstdio>

int main() {
    char mot[] = "bateau";  // modifiable storage, unlike a string literal
    char* chaine = mot;
    printf("la chaine est: %s\n", chaine);
    chaine[0] = 'r';
    printf("la chaine est: %s\n", chaine);
    return 0;
}
