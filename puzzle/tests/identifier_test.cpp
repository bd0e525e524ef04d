// Game identifiers and the number routines under them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "function_interface.h"

namespace {

std::string idOf(game g) {
    char id[ID_SIZE];
    getIdFromGame(g, id);
    return id;
}

game gameOf(std::string text) {
    return getGameFromId(&text[0]);
}

const char* const builtInLevels[] = {
    "4n6x6p2w2h1x0y3p2w3h1x0y0p1w1h3x2y2p1w1h2x5y2",
    "8n6x6p2w2h1x0y3p1w1h2x2y2p1w1h2x2y4p1w1h2x3y4p2w2h1x4y4p2w3h1x0y1p1w1h2x4y0p1w1h3x5y0",
    "8n6x6p2w2h1x2y3p1w1h2x2y4p1w1h2x1y2p1w1h2x4y0p1w1h2x4y2p2w2h1x4y5p1w1h3x5y0p2w3h1x0y1",
    "10n4x5p3w2h2x2y0p3w1h2x1y0p3w1h2x0y0p3w2h1x0y2p3w2h1x2y2p3w1h2x0y3p3w1h1x1y3p3w1h1x1y4"
    "p3w1h1x2y3p3w1h1x2y4",
    "10n4x5p3w2h2x2y0p3w1h1x1y0p3w1h1x0y0p3w1h1x0y1p3w1h1x1y1p3w2h1x0y2p3w2h1x2y2p3w2h1x0y3"
    "p3w2h1x0y4p3w2h1x2y4",
    "15n4x5p3w2h2x2y1p3w1h1x0y0p3w1h1x1y0p3w1h1x2y0p3w1h1x3y0p3w1h1x0y1p3w1h1x1y1p3w1h1x0y2"
    "p3w1h1x1y2p3w1h1x0y3p3w1h1x0y4p3w1h1x2y3p3w1h1x3y3p3w1h1x2y4p3w1h1x3y4",
    "2n20x15p0w1h1x12y10p3w11h3x0y0",
};

TEST(Identifier, RoundTripKeepsEveryPieceAndItsDigits) {
    for (const char* level : builtInLevels) {
        game g = gameOf(level);
        EXPECT_EQ(idOf(g), level);
        delete_game(g);
    }
}

TEST(Identifier, ReadsTheWorkedExample) {
    game g = gameOf(builtInLevels[0]);
    ASSERT_EQ(game_nb_pieces(g), 4);
    EXPECT_EQ(game_width(g), 6);
    EXPECT_EQ(game_height(g), 6);
    const int expected[4][6] = {
        {0, 3, 2, 1, 1, 0}, {0, 0, 3, 1, 1, 0}, {2, 2, 1, 3, 0, 1}, {5, 2, 1, 2, 0, 1}};
    for (int i = 0; i < 4; i++) {
        cpiece p = game_piece(g, i);
        EXPECT_EQ(get_x(p), expected[i][0]) << i;
        EXPECT_EQ(get_y(p), expected[i][1]) << i;
        EXPECT_EQ(get_width(p), expected[i][2]) << i;
        EXPECT_EQ(get_height(p), expected[i][3]) << i;
        EXPECT_EQ(can_move_x(p), expected[i][4] == 1) << i;
        EXPECT_EQ(can_move_y(p), expected[i][5] == 1) << i;
    }
    ASSERT_TRUE(play_move(g, 2, UP, 1));
    EXPECT_EQ(idOf(g), "4n6x6p2w2h1x0y3p2w3h1x0y0p1w1h3x2y3p1w1h2x5y2");
    delete_game(g);
}

TEST(Identifier, TypeDigitGivesTheAxes) {
    game g = gameOf("4n9x9p0w1h1x0y0p1w1h1x1y0p2w1h1x2y0p3w1h1x3y0");
    for (int type = 0; type < 4; type++) {
        EXPECT_EQ(can_move_x(game_piece(g, type)), type >= 2) << type;
        EXPECT_EQ(can_move_y(game_piece(g, type)), type % 2 == 1) << type;
    }
    delete_game(g);
}

TEST(Identifier, PieceGroupStopsOnTheNextGroup) {
    struct Row {
        const char* text;
        int start, end, x, y, w, h;
    } rows[] = {
        {"p2w3h1x4y5p1", 1, 10, 4, 5, 3, 1},
        {"p1w1h2x12y10", 1, 12, 12, 10, 1, 2},
        {"p2w3h1x4y5zzp", 1, 12, 4, 5, 3, 1},  // trailing characters are skipped
        {"p2w3", 1, 4, 0, 0, 3, 0},            // a short group leaves the rest at 0
    };
    for (const Row& r : rows) {
        std::string text = r.text;
        int pos = r.start;
        piece p = getPieceFromId(&text[0], &pos);
        EXPECT_EQ(pos, r.end) << r.text;
        EXPECT_EQ(get_x(p), r.x) << r.text;
        EXPECT_EQ(get_y(p), r.y) << r.text;
        EXPECT_EQ(get_width(p), r.w) << r.text;
        EXPECT_EQ(get_height(p), r.h) << r.text;
        delete_piece(p);
    }
}

TEST(Identifier, ReadUntilCharTakesSignRunsAndStopsAfterTheDigits) {
    struct Row {
        const char* text;
        int value, end;
    } rows[] = {{"-5x", -5, 2},
                {"+-+3", -3, 4},
                {"--2", 2, 3},
                {"x12", 0, 0},
                {"205y", 205, 3},
                {"007", 7, 3},
                {"-+", 0, 2},
                {"", 0, 0},
                {"99999999999", 2147483647, 11},
                {"-99999999999", -2147483647, 12}};
    for (const Row& r : rows) {
        std::string text = r.text;
        int pos = 0;
        EXPECT_EQ(readUntilChar(&text[0], &pos), r.value) << r.text;
        EXPECT_EQ(pos, r.end) << r.text;
    }
}

TEST(Identifier, GetCharFromIntWritesEveryDigitAndNoLeadingZero) {
    for (int value : {0, 7, 10, 100, 205, 2147483647, -42}) {
        char text[16] = "##############";
        int pos = 1;
        getCharFromInt(text, &pos, value);
        const std::string written = std::to_string(value);
        EXPECT_EQ(std::string(text + 1, pos - 1), written);
        EXPECT_EQ(text[pos], '#') << "nothing written past the digits";
    }
}

TEST(IdentifierDeathTest, UnusableIdentifiersAreReported) {
    const char* const counts[] = {
        "3n6x6p2w2h1x0y3p1w1h2x5y2",            // fewer groups than the count
        "1n6x6p2w2h1x0y3p1w1h2x5y2p1w1h2x4y2",  // more groups than the count
        "-2n6x6p2w2h1x0y3p2w2h1x0y2",           // a negative count
    };
    for (const char* text : counts)
        EXPECT_EXIT(gameOf(text), testing::ExitedWithCode(1), "^getGameFromId\\(\\), le nombre")
            << text;
    const char* const games[] = {
        "0n6x6",  // no piece
        "",
        "1n0x6p2w2h1x0y3",      // no board
        "1n6x6p2w0h1x0y3",      // a piece without cells
        "1n6x99999p2w2h1x0y3",  // a board too large to draw
    };
    for (const char* text : games)
        EXPECT_EXIT(gameOf(text), testing::ExitedWithCode(1), "^getGameFromId\\(\\), l'identifiant")
            << text;
}

TEST(IdentifierDeathTest, WriterRefusesAnIdentifierTooLongForItsBuffer) {
    // 30 groups of 10 characters do not fit in 256 bytes.
    std::vector<piece> pieces;
    for (int i = 0; i < 30; i++) pieces.push_back(new_piece(i % 6, i / 6, 1, 1, true, true));
    game g = new_game(6, 6, 30, pieces.data());
    for (piece p : pieces) delete_piece(p);
    EXPECT_EXIT(idOf(g), testing::ExitedWithCode(1), "^getIdFromGame\\(\\), identifiant trop long");
    delete_game(g);
}

}  // namespace
