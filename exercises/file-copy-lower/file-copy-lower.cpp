// Copies fichier.txt into a file whose typed name is first put in lower case.
#include <cctype>
#include <cstdio>

namespace {

// Reads one blank-delimited word of at most `max` characters into `mot`.
// Returns 0, or -1 at the end of input, or 1 when the word is longer (nothing kept).
int lireMot(char* mot, int max) {
    int c = getchar();
    while (c != EOF && isspace(c)) c = getchar();
    if (c == EOF) return -1;
    int n = 0;
    for (; c != EOF && !isspace(c); c = getchar()) {
        if (n == max) return 1;
        mot[n++] = static_cast<char>(c);
    }
    mot[n] = '\0';
    return 0;
}

// Copies in pieces of at most 98 characters, each ending at a newline or at its 98th
// character; lengths are counted, so a NUL byte is copied like any other.
void copier(FILE* source, FILE* destination) {
    char morceau[98];
    for (;;) {
        size_t n = 0;
        int c = 0;
        while (n < sizeof morceau && (c = getc(source)) != EOF) {
            morceau[n++] = static_cast<char>(c);
            if (c == '\n') break;
        }
        if (n == 0) return;
        fwrite(morceau, 1, n, destination);
    }
}

}  // namespace

int main() {
    FILE* source = fopen("fichier.txt", "r");
    if (source == nullptr) {
        printf("le fichier source n'a pas pu etre ouvert");
        return 0;
    }

    char nom[30];
    printf("nouveau fichier : ");
    const int lu = lireMot(nom, sizeof nom - 1);
    if (lu != 0) {
        if (lu > 0)
            fprintf(stderr, "nom de fichier trop long (%d caracteres au plus)\n",
                    static_cast<int>(sizeof nom - 1));
        else
            fprintf(stderr, "nom de fichier manquant\n");
        fclose(source);
        return 1;
    }
    for (char* c = nom; *c != '\0'; ++c)
        *c = static_cast<char>(tolower(static_cast<unsigned char>(*c)));

    FILE* destination = fopen(nom, "w");
    if (destination == nullptr) {
        printf("le fichier source n a pas pu etre ouver");
        fclose(source);
        return 0;
    }
    copier(source, destination);
    fclose(source);
    fclose(destination);
    return 0;
}
