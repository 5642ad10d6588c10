// A test, or the rest of one, run as an ordinary user (nobody, 65534) when the tests run as root:
// root may read, write and enter whatever the permissions say, so a file or folder only an ordinary
// user is kept from is made so for real only for another user. Run by an ordinary user, nothing
// changes.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

class OrdinaryUser {
public:
    OrdinaryUser() {
        if (::geteuid() == 0)
            switched_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~OrdinaryUser() { back(); }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    bool ordinary() const { return ::geteuid() != 0; }
    void back() {
        if (switched_) {
            EXPECT_EQ(::seteuid(0), 0);
            EXPECT_EQ(::setegid(0), 0);
            switched_ = false;
        }
    }

private:
    bool switched_ = false;
};
