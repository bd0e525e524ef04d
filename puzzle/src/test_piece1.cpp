// Checks the piece operations; silent with status 0 when all hold, otherwise the first
// mismatch of each failing test is reported and the status is 1.
#include <cstdio>
#include <initializer_list>

#include "piece.h"

namespace {

const int nbPieces = 4;
piece pieces[nbPieces];

char* text(const char* s) {
    return const_cast<char*>(s);
}  // the checks only print it

}  // namespace

bool test_equality_int(int expected, int value, char* msg) {
    if (expected != value)
        std::fprintf(stderr, "ERR: value expected %d ; value computed %d. %s\n", expected, value,
                     msg);
    return expected == value;
}

bool test_equality_bool(bool expected, bool value, char* msg) {
    if (expected != value)
        std::fprintf(stderr, "ERR: value expected %d ; value computed %d. %s\n", expected, value,
                     msg);
    return expected == value;
}

void set_up() {
    pieces[0] = new_piece_veltrac(3, 3, true, true);
    pieces[1] = new_piece_veltrac(3, 0, true, false);
    pieces[2] = new_piece_veltrac(4, 1, true, true);
    pieces[3] = new_piece_veltrac(5, 3, false, false);
}

void tear_down() {
    for (piece& p : pieces) {
        delete_piece(p);
        p = nullptr;
    }
}

bool test_new_piece() {
    bool result = true;
    for (int x = 0; x < 5; x++)
        for (int y = 0; y < 5; y++)
            for (bool small : {false, true})
                for (bool horizontal : {false, true}) {
                    const int size = small ? 2 : 3;
                    piece p = new_piece_veltrac(x, y, small, horizontal);
                    result = result && test_equality_int(x, get_x(p), text("get_x"));
                    result = result && test_equality_int(y, get_y(p), text("get_y"));
                    if (horizontal) {
                        result = result && test_equality_int(1, get_height(p), text("get_height"));
                        result = result && test_equality_int(size, get_width(p), text("get_width"));
                    } else {
                        result =
                            result && test_equality_int(size, get_height(p), text("get_height"));
                        result = result && test_equality_int(1, get_width(p), text("get_width"));
                    }
                    delete_piece(p);
                }
    return result;
}

bool test_intersect() {
    bool result = true;
    set_up();
    for (int i = 0; i < nbPieces; i++)
        for (int j = 0; j < nbPieces; j++)
            result = result &&
                     test_equality_bool(i == j, intersect(pieces[i], pieces[j]), text("intersect"));
    piece tall = new_piece_veltrac(3, 3, false, false);
    result = result && test_equality_bool(true, intersect(tall, pieces[0]), text("intersect pb1"));
    piece low = new_piece_veltrac(3, 1, false, false);
    result = result && test_equality_bool(true, intersect(low, tall), text("intersect pb2"));
    delete_piece(tall);
    delete_piece(low);
    tear_down();
    return result;
}

bool test_move() {
    bool result = true;
    piece scratch = new_piece_veltrac(0, 0, true, true);
    set_up();
    for (int distance = 1; distance < 4; distance++)
        for (piece p : pieces) {
            const bool sideways = is_horizontal(p);
            copy_piece(p, scratch);
            move_piece(scratch, LEFT, distance);
            result = result && test_equality_int(sideways ? get_x(p) - distance : get_x(p),
                                                 get_x(scratch), text("move LEFT"));
            copy_piece(p, scratch);
            move_piece(scratch, RIGHT, distance);
            result = result && test_equality_int(sideways ? get_x(p) + distance : get_x(p),
                                                 get_x(scratch), text("move RIGHT"));
            copy_piece(p, scratch);
            move_piece(scratch, UP, distance);
            result = result && test_equality_int(sideways ? get_y(p) : get_y(p) + distance,
                                                 get_y(scratch), text("move UP"));
            copy_piece(p, scratch);
            move_piece(scratch, DOWN, distance);
            result = result && test_equality_int(sideways ? get_y(p) : get_y(p) - distance,
                                                 get_y(scratch), text("move DOWN"));
        }
    tear_down();
    delete_piece(scratch);
    return result;
}

bool test_copy() {
    bool result = true;
    piece scratch = new_piece_veltrac(0, 0, true, true);
    set_up();
    for (piece p : pieces) {
        copy_piece(p, scratch);
        result = result &&
                 test_equality_int(get_height(p), get_height(scratch), text("copy get_height"));
        result =
            result && test_equality_int(get_width(p), get_width(scratch), text("copy get_width"));
        result = result && test_equality_int(get_x(p), get_x(scratch), text("copy get_x"));
        result = result && test_equality_int(get_y(p), get_y(scratch), text("copy get_y"));
        result = result && test_equality_bool(is_horizontal(p), is_horizontal(scratch),
                                              text("copy is_horizontal"));
    }
    tear_down();
    delete_piece(scratch);
    return result;
}

int main() {
    struct Test {
        bool (*run)();
        const char* name;
    } const tests[] = {{test_new_piece, "new_piece"},
                       {test_intersect, "intersect"},
                       {test_move, "move"},
                       {test_copy, "copy"}};
    for (const Test& test : tests)
        if (!test_equality_bool(true, test.run(), text(test.name))) return 1;
    return 0;
}
