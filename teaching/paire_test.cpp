#include "paire.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "memoire.h"

namespace {

std::vector<void*> vus;
void noter(void* e) {
    vus.push_back(e);
}

TEST(Paire, HoldsAndReplacesItsTwoValues) {
    int a = 1, b = 2, c = 3;
    paire p = paire_creer(&a, &b);
    EXPECT_EQ(paire_car(p), &a);
    EXPECT_EQ(paire_cdr(p), &b);
    paire_modifier_car(p, &c);
    paire_modifier_cdr(p, nullptr);
    EXPECT_EQ(paire_car(p), &c);
    EXPECT_EQ(paire_cdr(p), nullptr);
    paire_liberer(p);
}

TEST(Paire, IteratesAListInOrder) {
    vus.clear();
    paire_iterer(nullptr, noter);
    EXPECT_TRUE(vus.empty());

    int v[3] = {};
    paire liste = paire_creer(&v[0], paire_creer(&v[1], paire_creer(&v[2], nullptr)));
    paire_iterer(liste, noter);
    EXPECT_EQ(vus, (std::vector<void*>{&v[0], &v[1], &v[2]}));
    while (liste != nullptr) {
        paire suite = static_cast<paire>(paire_cdr(liste));
        paire_liberer(liste);
        liste = suite;
    }
}

TEST(Paire, ReleaseGivesBackOnlyTheCell) {
    void* valeur = memoire_allouer(8);
    memoire_trace(1);
    testing::internal::CaptureStdout();
    paire p = paire_creer(valeur, valeur);
    char cellule[8];
    snprintf(cellule, sizeof cellule, "(%04lx)",
             static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p) & 0xffff));
    paire_liberer(p);
    const std::string trace = testing::internal::GetCapturedStdout();
    memoire_trace(0);
    memoire_liberer(valeur);

    // Two lines, one obtaining and one releasing the cell; the value is left alone.
    const size_t fin = trace.find('\n');
    ASSERT_NE(fin, std::string::npos);
    const std::string obtenu = trace.substr(0, fin + 1), rendu = trace.substr(fin + 1);
    EXPECT_NE(obtenu.find(cellule), std::string::npos) << trace;
    EXPECT_NE(rendu.find(cellule), std::string::npos) << trace;
    EXPECT_EQ(rendu.find('\n'), rendu.size() - 1) << trace;
}

}  // namespace
