#pragma once

#include <string>

namespace rbtest {

// The C library's locale (LC_ALL) set to the one named ("tr_TR.UTF-8") while
// the object lives, and the one before put back after. Where the system has
// not generated that locale, it is built with localedef into the test's home
// first; Active is false when even that fails (no locale sources: Debian's
// locales package), and the locale is then left as it was.
class ScopedLocale {
public:
    explicit ScopedLocale(const std::string& name);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool Active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

} // namespace rbtest
