// Changes the first letter of a word held in a character array.
#include <cstdio>

int main() {
    char chaine[7] = "bateau";
    printf("la chaine est: %s\n", chaine);
    chaine[0] = 'r';
    printf("la chaine est: %s\n", chaine);
    return 0;
}
