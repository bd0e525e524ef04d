#include "memoire.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "echec_allocation.h"

// Every test leaves the trace level where it found it (0) and tracing off.

namespace {

const size_t impossible = SIZE_MAX / 2;

std::string ligne(int niveau, const void* bloc) {
    char texte[64];
    snprintf(texte, sizeof texte, "[memoire : %d (%04lx)]\n", niveau,
             static_cast<unsigned long>(reinterpret_cast<uintptr_t>(bloc) & 0xffff));
    return texte;
}

// Standard output goes to standard error, unbuffered, so a death test sees both in order.
void sortieVersErreur() {
    fflush(stdout);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    setvbuf(stdout, nullptr, _IONBF, 0);
}

TEST(MemoireTrace, OffPrintsNothing) {
    testing::internal::CaptureStdout();
    void* a = memoire_allouer(8);
    void* b = memoire_reallouer(nullptr, 8);
    b = memoire_reallouer(b, 64);
    memoire_liberer(a);
    memoire_liberer(b);
    memoire_liberer(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(MemoireTrace, TwoBlocksGiveLevelsOneTwoOneZero) {
    memoire_trace(1);
    testing::internal::CaptureStdout();
    void* a = memoire_allouer(16);
    void* b = memoire_allouer(16);
    const std::string attendu = ligne(1, a) + ligne(2, b) + ligne(1, a) + ligne(0, b);
    memoire_liberer(a);
    memoire_liberer(b);
    const std::string trace = testing::internal::GetCapturedStdout();
    memoire_trace(0);
    EXPECT_EQ(trace, attendu);
    // Exactly four low-order hexadecimal digits, whatever the address above them.
    EXPECT_EQ(trace.find(')'), trace.find('(') + 5);
}

TEST(MemoireTrace, LevelSurvivesSwitchingOffAndOn) {
    memoire_trace(1);
    testing::internal::CaptureStdout();
    void* a = memoire_allouer(4);
    memoire_trace(0);
    void* b = memoire_allouer(4);
    memoire_liberer(b);
    memoire_trace(7);
    void* c = memoire_allouer(4);
    const std::string attendu = ligne(1, a) + ligne(2, c) + ligne(1, a) + ligne(0, c);
    memoire_liberer(a);
    memoire_liberer(c);
    const std::string trace = testing::internal::GetCapturedStdout();
    memoire_trace(0);
    EXPECT_EQ(trace, attendu);
}

TEST(MemoireTrace, NullReleaseLowersLevelBelowZero) {
    memoire_trace(1);
    testing::internal::CaptureStdout();
    memoire_liberer(nullptr);
    memoire_liberer(nullptr);
    void* a = memoire_allouer(4);
    void* b = memoire_allouer(4);
    const std::string trace = testing::internal::GetCapturedStdout();
    memoire_trace(0);
    memoire_liberer(a);
    memoire_liberer(b);
    EXPECT_EQ(trace, "[memoire : -1 (0000)]\n[memoire : -2 (0000)]\n" + ligne(-1, a) + ligne(0, b));
}

TEST(MemoireTrace, OnlyFreshReallocationIsTraced) {
    memoire_trace(1);
    testing::internal::CaptureStdout();
    void* a = memoire_reallouer(nullptr, 4);
    const std::string apresCreation = ligne(1, a);
    a = memoire_reallouer(a, 1 << 20);  // large enough to move the block
    const std::string apresAgrandissement = testing::internal::GetCapturedStdout();
    memoire_trace(0);
    memoire_liberer(a);
    EXPECT_EQ(apresAgrandissement, apresCreation);
}

TEST(MemoireReallouer, ZeroSizeIsNotAnError) {
    void* a = memoire_allouer(32);
    memoire_liberer(memoire_reallouer(a, 0));  // returns, whatever the system allocator answers
}

TEST(MemoireDeathTest, AllocationFailureExitsWithLatin1Message) {
    EXPECT_EXIT(
        {
            sortieVersErreur();
            memoire_trace(1);
            memoire_allouer(impossible);
        },
        testing::ExitedWithCode(1), sortieErreur("Erreur allocation m\xe9moire\n"));
}

TEST(MemoireDeathTest, ResizeFailureExitsWithoutTrace) {
    EXPECT_EXIT(
        {
            void* a = memoire_allouer(8);
            sortieVersErreur();
            memoire_trace(1);
            memoire_reallouer(a, impossible);
        },
        testing::ExitedWithCode(1), sortieErreur("Erreur reallocation m\xe9moire\n"));
}

TEST(MemoireDeathTest, FailedFreshReallocationTracesNullFirst) {
    EXPECT_EXIT(
        {
            sortieVersErreur();
            memoire_trace(1);
            memoire_reallouer(nullptr, impossible);
        },
        testing::ExitedWithCode(1),
        sortieErreur("[memoire : 1 (0000)]\nErreur reallocation m\xe9moire\n"));
}

}  // namespace
