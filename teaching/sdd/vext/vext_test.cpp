#include "sdd/vext/vext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "memoire.h"
#include "sdd/vext/vext_record.h"

namespace {

int valeurs[16];
void* element(int k) {
    return &valeurs[k];
}

std::vector<void*> vus;
void noter(void* e) {
    vus.push_back(e);
}

std::string adresse(const void* p) {
    char texte[64];
    snprintf(texte, sizeof texte, "<%p> ", p);
    return texte;
}

std::string affichage(vext v) {
    testing::internal::CaptureStdout();
    vext_afficher(v);
    return testing::internal::GetCapturedStdout();
}

// Levels of the trace lines, relative to the level before the first one.
std::vector<int> niveaux(const std::string& trace, int depart) {
    std::vector<int> r;
    int niveau = 0;
    for (size_t at = 0; sscanf(trace.c_str() + at, "[memoire : %d", &niveau) == 1;) {
        r.push_back(niveau - depart);
        at = trace.find('\n', at) + 1;
    }
    return r;
}

class Vext : public testing::Test {
protected:
    void SetUp() override { vus.clear(); }
    void TearDown() override {
        if (v != nullptr) vext_liberer(v);
    }
    vext v = vext_creer();
};

TEST_F(Vext, StartsEmptyWithoutTable) {
    EXPECT_EQ(vext_nombre_d_elements(v), 0u);
    EXPECT_EQ(v->taille, 0u);
    EXPECT_EQ(v->elements, nullptr);
    EXPECT_EQ(affichage(v), "[ ] ");
}

TEST_F(Vext, AppendsGrowByDoublingSteps) {
    const unsigned attendu[] = {1, 3, 3, 7, 7, 7, 7, 15, 15, 15, 15, 15, 15, 15, 15, 31};
    for (int k = 0; k < 16; ++k) {
        vext_ajouter(v, element(k));
        EXPECT_EQ(v->taille, attendu[k]) << "after " << k + 1 << " appends";
    }
    EXPECT_EQ(vext_nombre_d_elements(v), 16u);
    for (unsigned k = 0; k < 16; ++k) EXPECT_EQ(vext_lire(v, k), element(k));
}

TEST_F(Vext, FarWriteGrowsAtOnceAndLeavesHoles) {
    vext_ecrire(v, 10, element(10));
    EXPECT_EQ(v->taille, 15u);
    EXPECT_EQ(v->increment, 16u);
    EXPECT_EQ(vext_nombre_d_elements(v), 11u);
    for (unsigned k = 0; k < 10; ++k) EXPECT_EQ(vext_lire(v, k), nullptr);
    for (unsigned k = 11; k < 15; ++k) EXPECT_EQ(v->elements[k], nullptr);
}

TEST_F(Vext, HolesAreIteratedButNotReleased) {
    vext_ecrire(v, 5, element(5));
    ASSERT_EQ(vext_nombre_d_elements(v), 6u);
    vext_iterer(v, noter);
    EXPECT_EQ(vus, (std::vector<void*>{nullptr, nullptr, nullptr, nullptr, nullptr, element(5)}));

    vus.clear();
    vext_definir_liberation(v, noter);
    vext_liberer(v);
    v = nullptr;
    EXPECT_EQ(vus, std::vector<void*>{element(5)});
}

TEST_F(Vext, OverwriteKeepsCountAndCapacity) {
    for (int k = 0; k < 3; ++k) vext_ajouter(v, element(k));
    vext_definir_liberation(v, noter);
    vext_ecrire(v, 1, element(9));
    EXPECT_TRUE(vus.empty());  // the replaced element is not released
    EXPECT_EQ(vext_nombre_d_elements(v), 3u);
    EXPECT_EQ(v->taille, 3u);
    EXPECT_EQ(vext_lire(v, 1), element(9));
    vext_liberer(v);
    v = nullptr;
    EXPECT_EQ(vus, (std::vector<void*>{element(0), element(9), element(2)}));
}

TEST_F(Vext, PrintsAddressesOrElision) {
    vext_ajouter(v, element(0));
    vext_ajouter(v, nullptr);
    EXPECT_EQ(affichage(v), "[ " + adresse(element(0)) + "<(nil)> ] ");
    vext_definir_affichage(v, nullptr);
    EXPECT_EQ(affichage(v), "[...] ");
}

TEST(VextDeathTest, ReadAtCountFailsTheAssertion) {
    vext v = vext_creer();
    vext_ajouter(v, element(0));
    EXPECT_DEATH(vext_lire(v, 1),
                 "sdd/vext/vext.*vext_lire.*i >= 0 && i < self->nombre_d_elements");
    vext empty = vext_creer();
    EXPECT_DEATH(vext_lire(empty, 0), "i >= 0 && i < self->nombre_d_elements");
    vext_liberer(empty);
    vext_liberer(v);
}

TEST(VextTrace, BlocksGoThroughTheTracedAllocator) {
    memoire_trace(1);
    testing::internal::CaptureStdout();
    vext grown = vext_creer();
    vext_ajouter(grown, element(0));
    vext_ajouter(grown, element(1));  // a resize: not traced
    vext_liberer(grown);
    vext never = vext_creer();
    vext_liberer(never);  // its null table is released too
    const std::string trace = testing::internal::GetCapturedStdout();
    void* reequilibre = memoire_allouer(1);  // brings the level back for later tests
    memoire_trace(0);
    memoire_liberer(reequilibre);

    int depart = 0;
    ASSERT_EQ(sscanf(trace.c_str(), "[memoire : %d", &depart), 1);
    EXPECT_EQ(niveaux(trace, depart - 1), (std::vector<int>{1, 2, 1, 0, 1, 0, -1}));
    EXPECT_NE(trace.find("[memoire : " + std::to_string(depart - 1) + " (0000)]"),
              std::string::npos);
}

}  // namespace
