#pragma once

#include "Numbers.h"
#include "RuntimeError.h"
#include "Types.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {

// An indexed collection of controls of one kind, reached by a 16-bit index.
template<typename Item>
class ControlArray {
public:
    template<typename MakeItem>
    ControlArray(Integer count, Integer first_created, MakeItem make)
        : m_items(static_cast<std::size_t>(count))
    {
        // Created in design order, which need not be index order.
        for (Integer step = 0; step < count; ++step) {
            Integer const index = first_created == 0 ? step : static_cast<Integer>(first_created - step);
            m_items[static_cast<std::size_t>(index)] = make(index);
        }
    }

    Item& operator()(Integer index) const
    {
        if (index < 0 || index >= count()) [[unlikely]]
            raise_out_of_range(index);
        return *m_items[static_cast<std::size_t>(index)];
    }

    Integer count() const { return static_cast<Integer>(m_items.size()); }

private:
    [[noreturn, gnu::noinline]] static void raise_out_of_range(Integer index)
    {
        throw RuntimeError("subscript out of range: no item " + std::to_string(index));
    }

    std::vector<std::unique_ptr<Item>> m_items;
};

}
