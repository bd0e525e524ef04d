// Plays a scripted series of moves on a small car-puzzle game and prints the grid after
// each, for a person to read.
#include <cstdio>

#include "game.h"
#include "piece.h"

namespace {

const int gridSide = 6;

}  // namespace

// The pieces array the game was made from is passed along but not read.
void affiche_grille(game g, piece* pieces, int nb_piece) {
    (void)pieces;
    int grid[gridSide][gridSide];  // [x][y]
    for (auto& column : grid)
        for (int& cell : column) cell = -1;
    // A stroke of a piece is drawn only where it lies on the grid.
    auto mark = [&grid](int x, int y, int value) {
        if (x >= 0 && x < gridSide && y >= 0 && y < gridSide) grid[x][y] = value;
    };
    for (int i = 0; i < nb_piece; i++) {
        cpiece p = game_piece(g, i);
        if (can_move_x(p))
            for (int k = 0; k < get_width(p); k++) mark(get_x(p) + k, get_y(p), i);
        if (can_move_y(p))
            for (int k = 0; k < get_height(p); k++) mark(get_x(p), get_y(p) + k, i);
    }
    for (int y = gridSide - 1; y >= 0; y--) {
        std::printf("*");
        for (int x = 0; x < gridSide; x++) {
            if (grid[x][y] == -1)
                std::printf(" . ");
            else
                std::printf(" %d ", grid[x][y]);
        }
        std::printf("*\n");
    }
}

int main() {
    std::printf("Veltrac :\n");
    const int nbPieces = 6;
    piece pieces[nbPieces] = {
        new_piece(1, 3, 2, 1, true, false), new_piece(0, 3, 1, 2, false, true),
        new_piece(3, 3, 1, 2, false, true), new_piece(1, 0, 1, 3, true, false),
        new_piece(1, 2, 3, 1, true, false), new_piece(0, 0, 1, 2, false, true),
    };
    const int inGame = 5;

    // The headings of the grids end without a newline: each grid starts on their line.
    std::printf("Affichage de la premi�re game.");
    game first = new_game(6, 6, inGame, pieces);
    affiche_grille(first, pieces, inGame);

    std::printf("Affichage de la copie de game.");
    game second = new_game(6, 6, inGame, pieces);
    copy_game(first, second);
    affiche_grille(second, pieces, inGame);

    std::printf("Voici le nombre de piece : %d\n", game_nb_pieces(first));

    struct Step {
        const char* text;
        int piece;
        dir d;
        int distance;
    } const script[] = {
        {"Premier d�placement d'une piece (piece 0 d�plac�e).", 0, RIGHT, 1},
        {"Test avec sortie de tableau sur la gauche (piece 0 de 1 case vers la gauche).", 0, LEFT,
         1},
        {"Test avec sortie de tableau sur la droite (piece 2 de 2 cases vers la droite).", 2, RIGHT,
         2},
        {"Test avec sortie de tableau vers le haut (piece 1 de 1 case vers le haut).", 1, UP, 1},
        {"Test avec sortie de tableau vers le bas (piece 3 de 1 case vers le bas).", 3, DOWN, 1},
        {"Test de collision gauche. (piece 2 collision avec piece 1)", 2, LEFT, 1},
        {"Test de collision droite (piece 0 collision avec piece 2).", 0, RIGHT, 1},
        {"Test de collision vers haut (piece 3 collision avec piece 4).", 3, UP, 2},
        {"Test de collision vers bas (piece 1 collision avec piece 4).", 1, DOWN, 3},
    };
    for (const Step& step : script) {
        std::printf("%s\n", step.text);
        play_move(first, step.piece, step.d, step.distance);
        affiche_grille(first, pieces, inGame);
    }

    std::printf("Test de l'appel d'une piece a partir de game (game_piece()).");
    cpiece one = game_piece(first, 1);
    std::printf("pos_gx :%d ; pos_by :%d ; taille :%d ; horizontal :%d\n", get_x(one), get_y(one),
                get_height(one), is_horizontal(one));

    std::printf("Nombre de mouvements de la partie : %d\n", game_nb_moves(first));
    std::printf("Longueur du tableau de la partie : %d\n", game_width(first));
    std::printf("Largeur du tableau de la partie : %d\n", game_height(first));
    std::printf("Numero de la piece a la position 3,3 : %d\n", game_square_piece(first, 3, 3));

    delete_game(first);
    delete_game(second);
    for (piece p : pieces) delete_piece(p);
    return 0;
}
