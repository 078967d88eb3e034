#pragma once

#include "Control.h"
#include "Numbers.h"
#include "Types.h"

#include <string>

namespace rt {

// A position in twips, stored at single precision. Reading gives the stored
// value; writing rounds to single and shows the change.
class SingleProperty {
public:
    SingleProperty(Control const& owner, float initial)
        : m_owner(owner)
        , m_value(initial)
    {
    }
    SingleProperty(SingleProperty const&) = delete;

    SingleProperty& operator=(double value)
    {
        store(single(value));
        return *this;
    }
    SingleProperty& operator=(SingleProperty const& other)
    {
        store(other.m_value);
        return *this;
    }
    operator double() const { return m_value; }
    float value() const { return m_value; }

private:
    void store(float value)
    {
        if (value == m_value)
            return;
        m_value = value;
        m_owner.changed();
    }

    Control const& m_owner;
    float m_value;
};

// A 16-bit flag; only -1 counts as true where the game tests it.
class FlagProperty {
public:
    FlagProperty(Control const& owner, Integer initial)
        : m_owner(owner)
        , m_value(initial)
    {
    }
    FlagProperty(FlagProperty const&) = delete;
    FlagProperty& operator=(FlagProperty const&) = delete;

    FlagProperty& operator=(Integer value)
    {
        if (value != m_value) {
            m_value = value;
            m_owner.changed();
        }
        return *this;
    }
    operator Integer() const { return m_value; }

private:
    Control const& m_owner;
    Integer m_value;
};

// A caption. A counter label is read with number() and written with a
// number, which is shown as plain decimal text.
class TextProperty {
public:
    TextProperty(Control const& owner, std::string initial)
        : m_owner(owner)
        , m_value(std::move(initial))
    {
    }
    TextProperty(TextProperty const&) = delete;

    TextProperty& operator=(std::string value)
    {
        if (value != m_value) {
            m_value = std::move(value);
            m_owner.changed();
        }
        return *this;
    }
    TextProperty& operator=(char const* value) { return *this = std::string(value); }
    TextProperty& operator=(double value) { return *this = text(value); }
    TextProperty& operator=(TextProperty const& other) { return *this = other.m_value; }

    operator std::string const&() const { return m_value; }
    std::string const& value() const { return m_value; }

private:
    Control const& m_owner;
    std::string m_value;
};

}
