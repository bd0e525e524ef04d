// The interpreter's pattern matcher, its character helpers, line reading and the
// configuration and level files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "function_interface.h"
#include "interface_txt.h"

namespace {

bool matches(std::string s, std::string format) {
    return checkFormat(&s[0], &format[0]);
}

TEST(CheckFormat, EachConversionAndLiteral) {
    struct Row {
        const char *s, *format;
        bool expected;
    } rows[] = {
        {"u", "%d", true},
        {"d", "%d", true},
        {"l", "%d", true},
        {"r", "%d", true},
        {"R", "%d", false},
        {"x", "%d", false},
        {"", "%d", false},
        {"   x", "%ex", true},
        {"x", "%ex", true},
        {"  ", "%e", true},
        {"3", "%i", true},
        {"+-3", "%i", true},
        {"a", "%i", true},
        {"e", "%i", true},
        {"f", "%i", false},
        {"-", "%i", false},
        {"12", "%i\n", false},
        {"-2\n", "%i\n", true},
        {"7", "%n", true},
        {"+7", "%n", false},
        {"+", "%o", true},
        {"-", "%o", true},
        {"3", "%o", false},
        {"2d3\n", "%i%e%d%e%i", true},
        {"2 d 3", "%i %d %i", true},
        {"2d3", "%i %d %i", false},
        {"12r1\n", "%i%e%d%e%i", false},
        {"2rx3\n", "%i%e%d%e%i", false},
        {"help\n", "%i", false},
        {"abc", "ab", true},
        {"ab", "abc", false},
        {"anything", "", true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(matches(r.s, r.format), r.expected) << '"' << r.s << "\" / \"" << r.format << '"';
}

TEST(CheckFormatDeathTest, UnknownConversionIsAProgrammingError) {
    for (const char* format : {"%x", "%i%", "%D"})
        EXPECT_EXIT(matches("1", format), testing::ExitedWithCode(1),
                    "^Syntaxe checkFormat incorrecte.\n$")
            << format;
}

TEST(Characters, DigitsAndDirections) {
    EXPECT_TRUE(isNumber('9', 9));
    EXPECT_TRUE(isNumber('e', 9));
    EXPECT_FALSE(isNumber('f', 9));
    EXPECT_FALSE(isNumber('5', 4));
    EXPECT_TRUE(isNumber('a', 5));
    EXPECT_FALSE(isNumber('a', 4));
    const std::pair<char, int> numbers[] = {{'0', 0},  {'9', 9},  {'a', 10},
                                            {'f', 15}, {'g', 48}, {'\n', 48}};
    for (auto [c, value] : numbers) EXPECT_EQ(getNumber(c), value) << c;
    for (int n = 0; n < 18; n++) EXPECT_EQ(getHexa(n), n < 16 ? "0123456789abcdef"[n] : '0') << n;

    struct Row {
        const char* s;
        int start;
        dir d;
        int end;
    } rows[] = {
        {"2d3\n", 1, DOWN, 1}, {"ar1\n", 0, RIGHT, 1}, {"2x-l\n", 1, LEFT, 3}, {"23\n", 1, UP, 2}};
    for (const Row& r : rows) {
        std::string s = r.s;
        int pos = r.start;
        EXPECT_EQ(getDirection(&s[0], &pos), r.d) << r.s;
        EXPECT_EQ(pos, r.end) << r.s;
    }
    const std::pair<dir, dir> reversed[] = {{UP, DOWN}, {DOWN, UP}, {LEFT, RIGHT}, {RIGHT, LEFT}};
    for (auto [d, back] : reversed) {
        revertDirection(&d);
        EXPECT_EQ(d, back);
    }

    std::string signs = "+-+7x";
    int pos = 0;
    EXPECT_TRUE(isInt(&signs[0], &pos));
    EXPECT_EQ(pos, 3);  // on the digit
}

TEST(Characters, LowerCaseAndSpaces) {
    std::string line = "  He Lp\t 2 D 3 \n";
    toLower(&line[0]);
    removeSpaces(&line[0]);
    EXPECT_STREQ(line.c_str(), "help\t2d3\n");
}

TEST(Display, PieceColoursFollowTheirNumber) {
    struct Row {
        int id;
        const char* cell;  // labelled, as the first cell of the piece met on screen
    } rows[] = {
        {0, "\x1b[101m\x1b[97m0 \x1b[0m"},  {1, "\x1b[42m\x1b[97m1 \x1b[0m"},
        {2, "\x1b[43m\x1b[97m2 \x1b[0m"},   {3, "\x1b[44m\x1b[97m3 \x1b[0m"},
        {4, "\x1b[45m\x1b[97m4 \x1b[0m"},   {5, "\x1b[46m\x1b[97m5 \x1b[0m"},
        {6, "\x1b[107m\x1b[30m6 \x1b[0m"},  {7, "\x1b[41m\x1b[97m7 \x1b[0m"},
        {8, "\x1b[102m\x1b[30m8 \x1b[0m"},  {9, "\x1b[103m\x1b[30m9 \x1b[0m"},
        {10, "\x1b[104m\x1b[97ma \x1b[0m"}, {11, "\x1b[105m\x1b[30mb \x1b[0m"},
        {12, "\x1b[46m\x1b[97mc \x1b[0m"},  {13, "\x1b[47m\x1b[30md \x1b[0m"},
        {14, "\x1b[41m\x1b[97me \x1b[0m"},  {15, "\x1b[42m\x1b[30mf \x1b[0m"},
        {16, "\x1b[43m\x1b[30m0 \x1b[0m"},  {18, "\x1b[105m\x1b[30m0 \x1b[0m"},
    };
    for (const Row& r : rows) {
        testing::internal::CaptureStdout();
        setColorPiece(getHexa(r.id), r.id, true);
        setColorPiece(getHexa(r.id), r.id, false);
        std::string unlabelled = r.cell;
        unlabelled[unlabelled.find(' ') - 1] = ' ';
        EXPECT_EQ(testing::internal::GetCapturedStdout(), r.cell + unlabelled) << r.id;
    }
}

// Runs with standard input read from a file of the given text.
class Input : public testing::Test {
protected:
    void feed(const std::string& text) {
        std::ofstream(path) << text;
        ASSERT_TRUE(std::freopen(path.c_str(), "r", stdin));
    }
    void TearDown() override { std::remove(path.c_str()); }
    std::string path = testing::TempDir() + "puzzle_input_" + std::to_string(getpid());
};

TEST_F(Input, ReadLineDropsTheRestOfAnOverlongLine) {
    feed(std::string(100, 'x') + "\nnext\nlast");
    char line[COMMAND_LINE_SIZE];
    ASSERT_TRUE(readLine(line, sizeof line));
    EXPECT_EQ(std::string(line), std::string(62, 'x') + "\n");
    ASSERT_TRUE(readLine(line, sizeof line));
    EXPECT_STREQ(line, "next\n");
    ASSERT_TRUE(readLine(line, sizeof line));
    EXPECT_STREQ(line, "last\n");
    EXPECT_FALSE(readLine(line, sizeof line));
}

TEST_F(Input, FuseNewInputAsksAgainAndAppendsTheReply) {
    feed("R\n r\nr\n-1\n");
    char line[COMMAND_LINE_SIZE] = "2\n";
    int pos = 0;
    char direction[] = "%d", distance[] = "%i",
         askDirection[] = "Enter a direction:", askDistance[] = "Enter a distance:";
    testing::internal::CaptureStdout();
    fuseNewInput(line, direction, &pos, askDirection);
    fuseNewInput(line, distance, &pos, askDistance);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Enter a direction:\nEnter a direction:\nEnter a direction:\nEnter a distance:\n");
    EXPECT_STREQ(line, "2r-1\n");
    EXPECT_EQ(pos, 4);
}

TEST_F(Input, FuseNewInputKeepsAFullLineInItsBuffer) {
    feed("r" + std::string(40, '9') + "\n");
    // A lone number grown to the end of the buffer, guarded on both sides.
    struct {
        char line[COMMAND_LINE_SIZE];
        char guard[8];
    } buffer;
    std::memset(buffer.guard, '#', sizeof buffer.guard);
    std::string full = std::string(61, '-') + "2\n";
    std::memcpy(buffer.line, full.c_str(), full.size() + 1);
    int pos = 0;
    char direction[] = "%d", ask[] = "Enter a direction:";
    testing::internal::CaptureStdout();
    fuseNewInput(buffer.line, direction, &pos, ask);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string(buffer.line), std::string(61, '-') + "2\n");
    EXPECT_EQ(std::string(buffer.guard, 8), "########");
}

TEST_F(Input, EndOfInputEndsTheProgramWithStatusZero) {
    feed("R\n");
    char line[COMMAND_LINE_SIZE] = "2\n";
    int pos = 0;
    char direction[] = "%d", ask[] = "Enter a direction:";
    EXPECT_EXIT(fuseNewInput(line, direction, &pos, ask), testing::ExitedWithCode(0), "");
    feed("");
    EXPECT_EXIT(confirm(), testing::ExitedWithCode(0), "");
}

// Runs in <tmp>/work, so that the configuration lands in <tmp>.
class Files : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/puzzle_files_XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        root = pattern;
        ASSERT_EQ(system(("mkdir -p " + root + "/work").c_str()), 0);
        ASSERT_TRUE(getcwd(previous, sizeof previous));
        ASSERT_EQ(chdir((root + "/work").c_str()), 0);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(previous), 0);
        ASSERT_EQ(system(("rm -rf " + root).c_str()), 0);
    }
    static void write(const std::string& path, const std::string& text) {
        std::ofstream(path) << text;
    }
    std::string load(const char* file, std::string num) {
        std::string name = file;
        testing::internal::CaptureStdout();
        char* level = loadGameFromNum(&name[0], &num[0]);
        said = testing::internal::GetCapturedStdout();
        std::string text = level ? level : "(none)";
        std::free(level);
        return text;
    }
    std::string root, said;
    char previous[4096];
};

TEST_F(Files, ConfigurationNamesTheLastProgramStarted) {
    char veltrac[] = "veltrac", klotski[] = "klotski", veltracLine[] = "veltrac\n",
         klotskiLine[] = "klotski\n";
    initFileConfig(veltrac);
    std::ifstream in(root + "/config.ini");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "veltrac\n");
    EXPECT_TRUE(whatGame(veltracLine));
    EXPECT_FALSE(whatGame(klotskiLine));
    EXPECT_FALSE(whatGame(veltrac));
    initFileConfig(klotski);
    EXPECT_TRUE(whatGame(klotskiLine));
    EXPECT_FALSE(whatGame(veltracLine));
    write(root + "/config.ini", "");
    EXPECT_FALSE(whatGame(veltracLine));
}

TEST_F(Files, MissingConfigurationIsReported) {
    char name[] = "veltrac\n";
    EXPECT_EXIT(whatGame(name), testing::ExitedWithCode(1),
                "^whatGame\\(\\), probleme d'ouverture du fichier config.ini\n$");
}

TEST_F(Files, LoadGameFromNumFetchesALineByItsNumber) {
    std::string levels;
    for (int n = 1; n <= 12; n++) levels += "level" + std::to_string(n) + "\n";
    write("levels.txt", levels);
    write("empty.txt", "");
    write("long.txt", "1n6x6" + std::string(300, 'p') + "\nshort\n");
    struct Row {
        const char *file, *num, *level, *said;
    } rows[] = {
        {"levels.txt", "2\n", "level2", ""},
        {"levels.txt", "12\n", "level12", ""},
        {"levels.txt", "99\n", "level12", ""},
        {"levels.txt", "99999999999999999999\n", "level12", ""},
        {"levels.txt", "0\n", "(none)", "Incorrect level number.\n"},
        {"levels.txt", "-1\n", "(none)", "Incorrect level number.\n"},
        {"levels.txt", "x\n", "(none)", "Incorrect level number.\n"},
        {"levels.txt", "2x\n", "(none)", "Incorrect level number.\n"},
        {"levels.txt", "\n", "(none)", "Incorrect level number.\n"},
        {"missing.txt", "1\n", "(none)", "Cannot open the level file missing.txt.\n"},
        {"empty.txt", "1\n", "(none)", "The level file empty.txt holds no level.\n"},
        {"long.txt", "2\n", "short", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(load(r.file, r.num), r.level) << r.file << " " << r.num;
        EXPECT_EQ(said, r.said) << r.file << " " << r.num;
    }
    EXPECT_EQ(load("long.txt", "1\n"), ("1n6x6" + std::string(300, 'p')).substr(0, ID_SIZE - 1));
}

// A board of fewer than five rows has no move counter and no row for the car's exit.
TEST_F(Files, ShortBoardShowsNoMoveCounter) {
    char veltrac[] = "veltrac";
    initFileConfig(veltrac);
    std::string text = "2n2x2p3w1h1x0y0p3w1h1x1y1";
    game g = getGameFromId(&text[0]);
    testing::internal::CaptureStdout();
    drawInterface(g, &text[0]);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\x1b[47;90m########\x1b[0m Veltrac VERSION 2\n"
              "\x1b[47;90m##\x1b[0m. \x1b[42m\x1b[97m1 \x1b[0m\x1b[47;90m##\x1b[0m\n"
              "\x1b[47;90m##\x1b[0m\x1b[101m\x1b[97m0 \x1b[0m. \x1b[47;90m##\x1b[0m"
              " Type 'help' for more informations\n"
              "\x1b[47;90m########\x1b[0m\n");
    delete_game(g);
}

}  // namespace
