#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

// The desktop runs in the player's locale, and many write a decimal comma:
// a test under this fixture runs in one, compiled into the build folder
// (ALIENBALL_COMMA_LOCALE_PATH).
class UnderACommaLocale : public testing::Test {
protected:
    void SetUp() override
    {
        m_previous = std::setlocale(LC_ALL, nullptr);
        setenv("LOCPATH", ALIENBALL_COMMA_LOCALE_PATH, 1);
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "no comma locale in " ALIENBALL_COMMA_LOCALE_PATH;
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, m_previous.c_str());
        unsetenv("LOCPATH");
    }

private:
    std::string m_previous;
};
