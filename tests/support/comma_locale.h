// A German desktop for the length of a test: the C library's locale switched to de_DE.UTF-8, whose
// decimal separator is the comma, as the window toolkit switches it at start on such a desktop.
// When the system has no such locale, one is generated once into the build folder (localedef, from
// the system's locale sources) and used from there; when none can be made, active() is false and
// why_not() says why, for the test's skip message.
#pragma once

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#ifndef COMMA_LOCALE_DIR
#error "COMMA_LOCALE_DIR names the folder that holds the generated comma locale"
#endif

class comma_locale {
public:
    static constexpr const char* name = "de_DE.UTF-8";

    comma_locale() {
        const char* current = std::setlocale(LC_ALL, nullptr);
        saved_ = current ? current : "C";
        if (switch_to_comma())
            return;
        std::string failure;
        if (!generate(failure)) {
            why_not_ = "no comma locale: " + std::string(name) + " is not installed and " + failure;
            return;
        }
        if (!switch_to_comma())
            why_not_ = "no comma locale: " + std::string(name) + " was generated into " + COMMA_LOCALE_DIR +
                       " but could not be set, or its decimal separator is not the comma";
    }
    ~comma_locale() { std::setlocale(LC_ALL, saved_.c_str()); }
    comma_locale(const comma_locale&) = delete;
    comma_locale& operator=(const comma_locale&) = delete;

    bool active() const { return why_not_.empty(); }
    const std::string& why_not() const { return why_not_; }

    // Back to the C locale and into the comma locale again, within the guard's life.
    static void use_c() { std::setlocale(LC_ALL, "C"); }
    static bool use_comma() { return switch_to_comma(); }

private:
    static bool comma_is_decimal_point() { return std::strcmp(std::localeconv()->decimal_point, ",") == 0; }

    // The installed locale, else the generated one (found through LOCPATH only for this call). The
    // C library remembers a locale it did not find in a folder, so the folder is looked in only once
    // the locale is there.
    static bool switch_to_comma() {
        if (std::setlocale(LC_ALL, name) && comma_is_decimal_point())
            return true;
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::path(COMMA_LOCALE_DIR) / name / "LC_NUMERIC", ec))
            return false;
        const char* old = std::getenv("LOCPATH");
        const std::string old_path = old ? old : "";
        ::setenv("LOCPATH", COMMA_LOCALE_DIR, 1);
        const bool set = std::setlocale(LC_ALL, name) != nullptr;
        if (old)
            ::setenv("LOCPATH", old_path.c_str(), 1);
        else
            ::unsetenv("LOCPATH");
        return set && comma_is_decimal_point();
    }

    // localedef into a folder of this process, then moved into place in one step, so that test
    // processes running side by side never see half a locale.
    static bool generate(std::string& failure) {
        namespace fs = std::filesystem;
        const fs::path target = COMMA_LOCALE_DIR;
        std::error_code ec;
        if (fs::exists(target / name / "LC_NUMERIC", ec))
            return true;
        const fs::path scratch = target.string() + ".part-" + std::to_string(::getpid());
        fs::remove_all(scratch, ec);
        fs::create_directories(scratch, ec);
        if (ec) {
            failure = "the folder " + scratch.string() + " cannot be made: " + ec.message();
            return false;
        }
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (scratch / name).string() + "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        if (!fs::exists(scratch / name / "LC_NUMERIC", ec)) {
            fs::remove_all(scratch, ec);
            failure = "localedef could not make it (exit status " + std::to_string(status) +
                      "; the system's locale sources, Debian package locales, may be missing)";
            return false;
        }
        fs::create_directories(target.parent_path(), ec);
        fs::rename(scratch, target, ec); // fails harmlessly when another process was first
        fs::remove_all(scratch, ec);
        return true;
    }

    std::string saved_;
    std::string why_not_;
};
