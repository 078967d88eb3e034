/*
 * Encodes each command as one kind byte, its index in the Command variant, followed by its fields'
 * raw bytes, and decodes it back. append_bytes writes the kind and lets Writer add the fields
 * through put(). take_command reads the kind, builds the command in command_of_kind from a Bytes
 * reader, and moves the caller's view past it only when no read ran short. A text carries a 32-bit
 * length before its bytes. Numbers are copied in the machine's own layout and byte order, so both
 * ends must share it.
 */
#include "CommandBytes.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace session {

namespace {

// A command's kind is its place in the variant, as the reader below has it.
static_assert(std::variant_size_v<Command> == 11);
// The count and these two positions are checked at compile time, so moving the variant's
// alternatives around them fails to build instead of misreading bytes.
static_assert(std::is_same_v<std::variant_alternative_t<5, Command>, WindowChange>);
static_assert(std::is_same_v<std::variant_alternative_t<9, Command>, Set>);

template<typename T>
void put(std::string& bytes, T value)
{
    // Copying a type that is not trivially copyable byte for byte would copy its internals, so
    // such a T is refused at compile time.
    static_assert(std::is_trivially_copyable_v<T>);
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

// A text is its length as four bytes, then its characters: "Ball" takes 8 bytes in all.
void put(std::string& bytes, std::string const& text)
{
    put(bytes, static_cast<std::uint32_t>(text.size()));
    bytes += text;
}

// Reads what put() wrote; a read past the end leaves it short, and every
// read after gives nothing.
class Bytes {
public:
    explicit Bytes(std::string_view bytes)
        : m_bytes(bytes)
    {
    }

    template<typename T>
    T get()
    {
        // Value-initialized, so a short read gives zero and consumes nothing.
        T value {};
        if (m_bytes.size() < sizeof(T)) {
            m_short = true;
            return value;
        }
        std::memcpy(&value, m_bytes.data(), sizeof(T));
        m_bytes.remove_prefix(sizeof(T));
        return value;
    }

    std::string text()
    {
        auto const size = get<std::uint32_t>();
        // Once any read has run short, every later text is empty too. With 6 bytes left and a
        // length of 10, the text is refused.
        if (m_short || m_bytes.size() < size) {
            m_short = true;
            return {};
        }
        // The characters are copied into an owned string because the view points into the caller's
        // buffer.
        std::string value(m_bytes.substr(0, size));
        m_bytes.remove_prefix(size);
        return value;
    }

    bool short_of_bytes() const { return m_short; }
    std::string_view rest() const { return m_bytes; }

private:
    std::string_view m_bytes;
    bool m_short = false;
};

// Each alternative has one overload, as std::visit needs. The order of the fields here must match
// the order command_of_kind reads them.
struct Writer {
    std::string& bytes;

    void operator()(Advance const& advance) const { put(bytes, advance.span); }
    void operator()(Jump const& jump) const { put(bytes, jump.span); }
    void operator()(MouseMove const& move) const
    {
        put(bytes, move.button);
        put(bytes, move.shift);
        put(bytes, move.x);
        put(bytes, move.y);
    }
    void operator()(KeyDown const& key) const
    {
        put(bytes, key.key_code);
        put(bytes, key.shift);
    }
    void operator()(Resize const& resize) const
    {
        put(bytes, resize.width);
        put(bytes, resize.height);
    }
    void operator()(WindowChange const& change) const
    {
        put(bytes, static_cast<std::uint8_t>(change.to));
        // A presence byte comes before the area, which is written only when there is one. A change
        // without an area is two bytes.
        put(bytes, static_cast<std::uint8_t>(change.work_area.has_value()));
        if (change.work_area) {
            put(bytes, change.work_area->width);
            put(bytes, change.work_area->height);
        }
    }
    void operator()(Click const& click) const { put(bytes, click.control); }
    void operator()(Close const& close) const { put(bytes, close.window); }
    void operator()(Tick const& tick) const { put(bytes, tick.timer); }
    void operator()(Set const& set) const
    {
        put(bytes, set.object);
        put(bytes, set.property);
        // The index byte tells set_value how to read what follows. A text alternative takes the
        // length-prefixed put, which overload resolution prefers to the template.
        put(bytes, static_cast<std::uint8_t>(set.value.index()));
        std::visit([&](auto const& value) { put(bytes, value); }, set.value);
    }
    // A Dump is only its kind byte.
    void operator()(Dump const&) const { }
};

// Index 0 reads a float, 1 an Integer and 2 a Long. Any other byte, stray values included, reads a
// text.
decltype(Set::value) set_value(Bytes& in)
{
    switch (in.get<std::uint8_t>()) {
    case 0:
        return in.get<float>();
    case 1:
        return in.get<rt::Integer>();
    case 2:
        return in.get<rt::Long>();
    default:
        return in.text();
    }
}

// Case numbers follow the variant's order. An unknown kind reads nothing and gives a Dump, so it
// is not refused.
Command command_of_kind(std::size_t kind, Bytes& in)
{
    switch (kind) {
    case 0:
        return Advance { in.get<rt::Milliseconds>() };
    case 1:
        return Jump { in.get<rt::Milliseconds>() };
    case 2: {
        MouseMove move;
        move.button = in.get<rt::Integer>();
        move.shift = in.get<rt::Integer>();
        move.x = in.get<float>();
        move.y = in.get<float>();
        return move;
    }
    case 3: {
        KeyDown key;
        key.key_code = in.get<rt::Integer>();
        key.shift = in.get<rt::Integer>();
        return key;
    }
    case 4: {
        Resize resize;
        resize.width = in.get<float>();
        resize.height = in.get<float>();
        return resize;
    }
    case 5: {
        WindowChange change;
        change.to = static_cast<WindowChange::To>(in.get<std::uint8_t>());
        if (in.get<std::uint8_t>() != 0) {
            WindowChange::WorkArea area;
            area.width = in.get<float>();
            area.height = in.get<float>();
            change.work_area = area;
        }
        return change;
    }
    case 6:
        return Click { in.text() };
    case 7:
        return Close { in.text() };
    case 8:
        return Tick { in.text() };
    case 9: {
        // The fields are read in the order Writer put them: object, property, then value.
        Set set;
        set.object = in.text();
        set.property = in.text();
        set.value = set_value(in);
        return set;
    }
    default:
        return Dump {};
    }
}

}

void append_bytes(Command const& command, std::string& bytes)
{
    // The index fits a byte because the variant has 11 alternatives.
    put(bytes, static_cast<std::uint8_t>(command.index()));
    std::visit(Writer { bytes }, command);
}

std::optional<Command> take_command(std::string_view& bytes)
{
    Bytes in(bytes);
    auto const kind = in.get<std::uint8_t>();
    // The command is built even when a read runs short; its zeroed fields are then discarded.
    auto command = command_of_kind(kind, in);
    // On failure the caller's view is left as it was, still pointing at the incomplete command.
    // Empty input fails at the kind byte.
    if (in.short_of_bytes())
        return std::nullopt;
    bytes = in.rest();
    return command;
}

}
