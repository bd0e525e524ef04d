#include "vecteurExt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "echec_allocation.h"

namespace {

void* entier(int n) {
    int* p = static_cast<int*>(malloc(sizeof(int)));
    *p = n;
    return p;
}

std::vector<int> vus;
void noter(void* e) {
    vus.push_back(e == nullptr ? 0 : *static_cast<int*>(e));
}

std::vector<int> contenu(vext v) {
    vus.clear();
    vecteurIterateur(v, noter);
    return vus;
}

// The vector is released at the end of each test: the leak checker sees elements left over.
class VecteurExt : public testing::Test {
protected:
    void TearDown() override { libererV(v); }
    vext v = vecteurCreer();
};

TEST_F(VecteurExt, FirstSlotNeedsNoGrowth) {
    EXPECT_EQ(vecteurNombreElements(v), 0);
    EXPECT_EQ(vecteurLire(0, v), nullptr);  // the slot at the count exists
    testing::internal::CaptureStdout();
    vecteurEcrire(0, v, entier(5));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(vecteurNombreElements(v), 1);
    EXPECT_EQ(*static_cast<int*>(vecteurLire(0, v)), 5);
}

TEST_F(VecteurExt, AppendsSkipASlotAndGrowOneThreeSevenFifteen) {
    testing::internal::CaptureStdout();
    for (int n : {10, 20, 30, 40}) vecteurAjouter(v, entier(n));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " rallongement <1> -> <3> \n"
              " rallongement <3> -> <7> \n"
              " rallongement <7> -> <15> \n");
    EXPECT_EQ(vecteurNombreElements(v), 8);
    EXPECT_EQ(contenu(v), (std::vector<int>{0, 10, 0, 20, 0, 30, 0, 40, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(vecteurLire(8, v), nullptr);
}

TEST_F(VecteurExt, FarWriteGrowsInOneStep) {
    testing::internal::CaptureStdout();
    vecteurEcrire(10, v, entier(60));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " rallongement <1> -> <15> \n");
    EXPECT_EQ(v->taillePhysique, 15);
    EXPECT_EQ(v->tailleRallongement, 16);
    EXPECT_EQ(vecteurNombreElements(v), 11);
}

TEST_F(VecteurExt, OverwriteBelowCountKeepsSize) {
    testing::internal::CaptureStdout();
    vecteurAjouter(v, entier(1));
    vecteurAjouter(v, entier(2));
    void* remplace = vecteurLire(1, v);
    vecteurEcrire(1, v, entier(3));
    testing::internal::GetCapturedStdout();
    free(remplace);  // an overwritten element is not the vector's any more
    EXPECT_EQ(vecteurNombreElements(v), 4);
    EXPECT_EQ(contenu(v), (std::vector<int>{0, 3, 0, 2, 0, 0, 0}));
}

TEST(VecteurExtRelease, NullIsAccepted) {
    libererV(nullptr);
}

class VecteurExtDeathTest : public VecteurExt {};

TEST_F(VecteurExtDeathTest, ReadOutsideTheTableEnds) {
    vecteurEcrire(0, v, entier(1));  // count 1, one slot: index 1 has no slot
    for (int i : {2, 1, -1, INT32_MIN})
        EXPECT_EXIT(vecteurLire(i, v), testing::ExitedWithCode(1),
                    testing::Eq(std::string("indice hors du tableau")))
            << i;
}

TEST_F(VecteurExtDeathTest, NegativeWriteEnds) {
    EXPECT_EXIT(vecteurEcrire(-1, v, nullptr), testing::ExitedWithCode(1),
                testing::Eq(std::string("erreur en ecriture\n")));
}

TEST_F(VecteurExtDeathTest, ImpossibleGrowthEnds) {
    for (int64_t i : {int64_t{1} << 55, INT64_MAX})
        EXPECT_EXIT(vecteurEcrire(i, v, nullptr), testing::ExitedWithCode(1),
                    sortieErreur("probleme de reallocation\n"))
            << i;
}

}  // namespace
