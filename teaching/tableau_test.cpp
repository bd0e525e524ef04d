#include "tableau.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

class Tableau : public testing::Test {
protected:
    int t[11] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    std::vector<int> copie() const { return std::vector<int>(t, t + 11); }
};

// Reading, writing and exchanging accept indices 0 to the count, itself included.
TEST_F(Tableau, IndexBounds) {
    struct Cas {
        int ix, nbelem, attendu;
    } const cas[] = {{0, 5, 0}, {5, 5, 0}, {6, 5, 1}, {-1, 5, 1}, {0, 0, 0}, {INT_MIN, 5, 1}};
    for (const Cas& k : cas) {
        const auto avant = copie();
        int lu = -99;
        EXPECT_EQ(lireElemTableau(k.ix, t, k.nbelem, &lu), k.attendu) << "read " << k.ix;
        EXPECT_EQ(lu, k.attendu == 0 ? avant[k.ix] : -99);
        EXPECT_EQ(ecrireElemTableau(k.ix, 7, t, k.nbelem), k.attendu) << "write " << k.ix;
        if (k.attendu == 0) {
            EXPECT_EQ(t[k.ix], 7);
            t[k.ix] = avant[k.ix];
        }
        EXPECT_EQ(copie(), avant);
    }
}

TEST_F(Tableau, ExchangeRefusesEqualOrOutOfBoundIndices) {
    struct Cas {
        int ind1, ind2, attendu;
    } const cas[] = {{2, 4, 0}, {0, 5, 0}, {3, 3, 1}, {6, 1, 1}, {1, 6, 1}, {-1, 2, 1}, {2, -1, 1}};
    for (const Cas& k : cas) {
        const auto avant = copie();
        EXPECT_EQ(echangerElemTableau(k.ind1, k.ind2, t, 5), k.attendu)
            << k.ind1 << " <-> " << k.ind2;
        if (k.attendu == 0) {
            EXPECT_EQ(t[k.ind1], avant[k.ind2]);
            EXPECT_EQ(t[k.ind2], avant[k.ind1]);
        } else {
            EXPECT_EQ(copie(), avant);
        }
        std::copy(avant.begin(), avant.end(), t);
    }
}

TEST_F(Tableau, PrintsTheFirstEntries) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(afficherTableau(t, 5, 0), 0);
    EXPECT_EQ(afficherTableau(t, 5, 6), 1);
    EXPECT_EQ(afficherTableau(t, 5, -1), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    testing::internal::CaptureStdout();
    EXPECT_EQ(afficherTableau(t, 2, 2), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "a l indice 0 la valeur est : 10\na l indice 1 la valeur est : 11\n");
}

TEST_F(Tableau, PrintsTenEntries) {
    testing::internal::CaptureStdout();
    afficherToutTableau(t);
    std::string attendu;
    for (int i = 0; i < 10; ++i)
        attendu += "indice " + std::to_string(i) + " valeur " + std::to_string(10 + i) + "\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), attendu);
}

TEST_F(Tableau, AddStoresAtTheNewCount) {
    int nbelem = 5;
    EXPECT_EQ(ajouterElemTableau(42, t, &nbelem), 0);
    EXPECT_EQ(nbelem, 6);
    EXPECT_EQ(t[6], 42);
    EXPECT_EQ(t[5], 15);

    nbelem = 9;
    EXPECT_EQ(ajouterElemTableau(43, t, &nbelem), 0);
    EXPECT_EQ(nbelem, 10);
    EXPECT_EQ(t[10], 43);

    nbelem = -1;  // the next index is 0, still inside the table
    EXPECT_EQ(ajouterElemTableau(41, t, &nbelem), 0);
    EXPECT_EQ(nbelem, 0);
    EXPECT_EQ(t[0], 41);

    for (int refuse : {10, 11, -2, -5}) {
        const auto avant = copie();
        nbelem = refuse;
        EXPECT_EQ(ajouterElemTableau(44, t, &nbelem), 1) << refuse;
        EXPECT_EQ(nbelem, refuse);
        EXPECT_EQ(copie(), avant);
    }
}

TEST_F(Tableau, DoublesInPlaceWithWrapAround) {
    int tab[4] = {1, -3, INT_MAX, INT_MIN};
    EXPECT_EQ(doubler(tab, 4, 5), 1);
    EXPECT_EQ(tab[0], 1);
    EXPECT_EQ(doubler(tab, 4, 4), 0);
    EXPECT_EQ(tab[0], 2);
    EXPECT_EQ(tab[1], -6);
    EXPECT_EQ(tab[2], -2);
    EXPECT_EQ(tab[3], 0);
    EXPECT_EQ(doubler(tab, 4, 1), 0);
    EXPECT_EQ(tab[0], 4);
    EXPECT_EQ(tab[1], -6);
}

}  // namespace
