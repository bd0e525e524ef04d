// Identifiers, configuration and level files, and the small helpers of the front end.
#include "function_interface.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

/* ---- Identifiers ---- */

void getCharFromInt(char* s, int* pos, int data) {
    long long value = data;
    if (value < 0) {  // never in a game on its board, but kept readable by readUntilChar
        s[(*pos)++] = '-';
        value = -value;
    }
    long long power = 1;
    for (long long b = value / 10; b > 0; b /= 10) power *= 10;
    for (; power >= 1; power /= 10) {
        s[(*pos)++] = static_cast<char>('0' + value / power);
        value %= power;
    }
}

int readUntilChar(char* s, int* pos) {
    int sign = 1;
    while (isOperatorSimple(s[*pos])) {
        if (s[*pos] == '-') sign = -sign;
        (*pos)++;
    }
    long long value = 0;
    while (s[*pos] >= '0' && s[*pos] <= '9') {
        value = value * 10 + (s[*pos] - '0');
        if (value > INT_MAX) value = INT_MAX;
        (*pos)++;
    }
    return sign * static_cast<int>(value);
}

static void appendNumber(std::string& text, int value) {
    char digits[16];
    int length = 0;
    getCharFromInt(digits, &length, value);
    text.append(digits, length);
}

void getIdFromGame(game g, char* id) {
    std::string text;
    appendNumber(text, game_nb_pieces(g));
    text += 'n';
    appendNumber(text, game_width(g));
    text += 'x';
    appendNumber(text, game_height(g));
    for (int i = 0; i < game_nb_pieces(g); i++) {
        cpiece p = game_piece(g, i);
        text += 'p';
        text += static_cast<char>('0' + 2 * can_move_x(p) + can_move_y(p));
        text += 'w';
        appendNumber(text, get_width(p));
        text += 'h';
        appendNumber(text, get_height(p));
        text += 'x';
        appendNumber(text, get_x(p));
        text += 'y';
        appendNumber(text, get_y(p));
    }
    if (text.size() >= ID_SIZE) error("getIdFromGame(), identifiant trop long pour son tampon");
    std::memcpy(id, text.c_str(), text.size() + 1);
}

piece getPieceFromId(char* id, int* pos) {
    int values[5] = {0, 0, 0, 0, 0};  // type, width, height, x, y
    int field = 0;
    while (id[*pos] != 'p' && id[*pos] != '\0') {
        if (field < 5) {
            values[field] = readUntilChar(id, pos);
            if (field < 4 && id[*pos] != '\0') (*pos)++;  // the field letter
            field++;
        } else {
            (*pos)++;
        }
    }
    const int type = values[0];
    return new_piece(values[3], values[4], values[1], values[2], type > 1, type == 1 || type == 3);
}

game getGameFromId(char* id) {
    int pos = 0;
    const int count = readUntilChar(id, &pos);
    if (id[pos] != '\0') pos++;
    int width = 0, height = 0;
    std::vector<piece> pieces;
    for (int state = 1; id[pos] != '\0';) {
        if (state == 1)
            width = readUntilChar(id, &pos);
        else if (state == 2)
            height = readUntilChar(id, &pos);
        else
            pieces.push_back(getPieceFromId(id, &pos));
        if (id[pos] != '\0') pos++;
        if (state < 3) state++;
    }
    game g = nullptr;
    const bool countMatches = count == static_cast<int>(pieces.size());
    if (countMatches) g = new_game(width, height, count, pieces.data());
    for (piece p : pieces) delete_piece(p);
    if (!countMatches)
        error("getGameFromId(), le nombre de pieces ne correspond pas a l'identifiant");
    if (!g) error("getGameFromId(), l'identifiant ne decrit pas une partie valide");
    return g;
}

/* ---- Configuration and level files ---- */

static char configPath[] = "../config.ini";

void initFileConfig(char* level_name) {
    FILE* file = std::fopen(configPath, "w");
    if (!file) error("initFileConfig(), probleme de création du fichier");
    std::fprintf(file, "%s\n", level_name);
    std::fclose(file);
}

bool whatGame(char* name) {
    FILE* file = std::fopen(configPath, "r");
    if (!file) error("whatGame(), probleme d'ouverture du fichier config.ini");
    char line[256];
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    return read && strEqual(line, name);
}

// The next line of file without its newline, cut to ID_SIZE - 1 characters.
static bool readLevelLine(FILE* file, std::string& line) {
    int c = std::fgetc(file);
    if (c == EOF) return false;
    line.clear();
    for (; c != EOF && c != '\n'; c = std::fgetc(file))
        if (line.size() < ID_SIZE - 1) line += static_cast<char>(c);
    return true;
}

char* loadGameFromNum(char* file, char* num) {
    long level = 0;
    int digits = 0;
    for (int i = 0; num[i] != '\n' && num[i] != '\0'; i++, digits++) {
        if (num[i] < '0' || num[i] > '9') {
            digits = 0;
            break;
        }
        if (level < 1000000) level = level * 10 + getNumber(num[i]);
    }
    if (digits == 0 || level < 1) {
        std::printf("Incorrect level number.\n");
        return nullptr;
    }
    FILE* levels = std::fopen(file, "r");
    if (!levels) {
        std::printf("Cannot open the level file %s.\n", file);
        return nullptr;
    }
    std::string line;
    bool any = false;
    for (long n = 0; n < level && readLevelLine(levels, line); n++) any = true;
    std::fclose(levels);
    if (!any) {
        std::printf("The level file %s holds no level.\n", file);
        return nullptr;
    }
    char* copy = static_cast<char*>(std::malloc(ID_SIZE));
    if (!copy) error("loadGameFromId(), probleme d'allocation memoire");
    std::memcpy(copy, line.c_str(), line.size() + 1);
    return copy;
}

/* ---- Display helpers ---- */

char getHexa(int n) {
    if (n >= 0 && n <= 9) return static_cast<char>('0' + n);
    if (n >= 10 && n <= 15) return static_cast<char>('a' + n - 10);
    return '0';
}

void setColorPiece(char c, int id, bool fill) {
    const int k = id % 7 + 1;
    if (id == 0)
        std::printf("\x1b[101m");
    else if (id % 12 > 5 && id % 7 != 0)
        std::printf("\x1b[%s%cm", "10", getHexa(k));
    else
        std::printf("\x1b[%s%cm", "4", getHexa(k));
    const int shade = (id > 5 && id % 7 != 0) ? k + 100 : k + 40;
    const bool dark = shade == 102 || shade == 103 || shade == 105 || shade == 107;
    std::printf("%s", dark ? "\x1b[30m" : "\x1b[97m");
    std::printf("%c \x1b[0m", fill ? c : ' ');
}

void displayPieces(piece* array_pieces, int size) {
    for (int i = 0; i < size; i++) {
        std::printf("Piece [%d] : x = %d, y = %d, ", i, get_x(array_pieces[i]),
                    get_y(array_pieces[i]));
        std::printf("Width = %d | Height = %d, ", get_width(array_pieces[i]),
                    get_height(array_pieces[i]));
        std::printf("]\n");
    }
}

/* ---- Characters and strings ---- */

void toLower(char* s) {
    for (; *s; s++)
        if (*s >= 'A' && *s <= 'Z') *s = static_cast<char>(*s - 'A' + 'a');
}

void removeSpaces(char* input) {
    char* out = input;
    for (char* in = input; *in; in++)
        if (*in != ' ') *out++ = *in;
    *out = '\0';
}

bool strEqual(char* a, char* b) {
    return std::strcmp(a, b) == 0;
}

bool isDirection(char c) {
    return c == 'u' || c == 'd' || c == 'l' || c == 'r';
}

bool isOperatorSimple(char c) {
    return c == '+' || c == '-';
}

bool isNumber(char c, int max_number) {
    return (c >= '0' && c <= '0' + max_number) || (c >= 'a' && c <= max_number + 92);
}

bool isInt(char* s, int* pos) {
    if (isOperatorSimple(s[*pos])) {
        (*pos)++;
        return isInt(s, pos);
    }
    return isNumber(s[*pos], 9);
}

int getNumber(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 48;
}

dir getDirection(char* s, int* pos) {
    for (; s[*pos] != '\n' && s[*pos] != '\0'; (*pos)++) {
        switch (s[*pos]) {
            case 'u':
                return UP;
            case 'l':
                return LEFT;
            case 'd':
                return DOWN;
            case 'r':
                return RIGHT;
            default:
                break;
        }
    }
    return UP;
}

void revertDirection(dir* d) {
    switch (*d) {
        case UP:
            *d = DOWN;
            break;
        case DOWN:
            *d = UP;
            break;
        case LEFT:
            *d = RIGHT;
            break;
        case RIGHT:
            *d = LEFT;
            break;
        default:
            break;
    }
}

bool readLine(char* buffer, int size) {
    int c = std::getchar();
    if (c == EOF) return false;
    int length = 0;
    for (; c != EOF && c != '\n'; c = std::getchar())
        if (length < size - 2) buffer[length++] = static_cast<char>(c);
    buffer[length++] = '\n';
    buffer[length] = '\0';
    return true;
}

/* ---- Piece arrays ---- */

piece* copyTableauPieces(game g) {
    const int count = game_nb_pieces(g);
    piece* pieces = new (std::nothrow) piece[count > 0 ? count : 1];
    if (!pieces) error("Allocation new_game -> pieces");
    for (int i = 0; i < count; i++) {
        pieces[i] = new_piece(0, 0, 0, 0, false, false);
        copy_piece(game_piece(g, i), pieces[i]);
    }
    return pieces;
}

void freeTableauDePieces(piece* pieces, int nb_pieces) {
    for (int i = 0; i < nb_pieces; i++) delete_piece(pieces[i]);
    delete[] pieces;
}

void freeTableau2D(int** tab) {
    freeTable(tab);
}
