#pragma once

#include <QMetaEnum>

#include <cctype>
#include <string>

// Test parameters named the way a reader would say them: the key
// "Key_4_Keypad", the ratio "1_25". A name may hold only letters, digits
// and underscores.
inline std::string test_name(std::string text)
{
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return text;
}

inline std::string key_name(int key)
{
    return QMetaEnum::fromType<Qt::Key>().valueToKey(key);
}

// "Keypad_Shift"; empty for no modifier.
inline std::string modifiers_name(Qt::KeyboardModifiers modifiers)
{
    std::string names = QMetaEnum::fromType<Qt::KeyboardModifier>().valueToKeys(modifiers.toInt()).toStdString();
    for (auto at = names.find("Modifier"); at != std::string::npos; at = names.find("Modifier"))
        names.erase(at, 8);
    return names == "No" ? std::string() : test_name(names);
}
