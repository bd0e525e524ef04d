// Helpers for tests that provoke allocation failure with an impossible size.
#ifndef TEACHING_ECHEC_ALLOCATION_H
#define TEACHING_ECHEC_ALLOCATION_H

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define TEACHING_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEACHING_UNDER_ASAN 1
#endif
#endif

#ifdef TEACHING_UNDER_ASAN
// The sanitizer's allocator answers null, as the system allocator does, instead of aborting.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1";
}
#endif

// Matches a death test's standard error equal to `attendu` once the sanitizer's own
// "failed to allocate" warning lines are set aside.
class SortieErreur : public testing::MatcherInterface<const std::string&> {
public:
    explicit SortieErreur(std::string attendu) : attendu_(std::move(attendu)) {}
    bool MatchAndExplain(const std::string& sortie,
                         testing::MatchResultListener* listener) const override {
        std::string reste;
        for (size_t debut = 0; debut < sortie.size();) {
            size_t fin = sortie.find('\n', debut);
            fin = fin == std::string::npos ? sortie.size() : fin + 1;
            const std::string ligne = sortie.substr(debut, fin - debut);
            if (ligne.find("AddressSanitizer failed to allocate") == std::string::npos)
                reste += ligne;
            debut = fin;
        }
        *listener << "which is \"" << reste << "\" without sanitizer warnings";
        return reste == attendu_;
    }
    void DescribeTo(std::ostream* os) const override { *os << "is \"" << attendu_ << "\""; }

private:
    std::string attendu_;
};

inline testing::Matcher<const std::string&> sortieErreur(std::string attendu) {
    return testing::Matcher<const std::string&>(new SortieErreur(std::move(attendu)));
}

#endif
