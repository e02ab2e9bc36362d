// The span lists of a shape, row by row.
#pragma once

#include "HostRecords.h"

#include <map>
#include <vector>

namespace hostsim {

class CSpanRows {
public:
    // Appends to the row's list, in whatever order and with whatever length the caller likes.
    void Add(int32_t y, int32_t x, int32_t length) { rows[y].push_back({x, length, nullptr}); }

    // Links the row's spans only now, so that the object can be copied and added to.
    const glimo::Span* GetList(int32_t y)
    {
        const auto row = rows.find(y);
        if (row == rows.end())
            return nullptr;
        std::vector<glimo::Span>& list = row->second;
        for (size_t i = 1; i < list.size(); ++i)
            list[i - 1].pNext = &list[i];
        return list.data();
    }

    std::map<int32_t, std::vector<glimo::Span>> rows;
};

} // namespace hostsim
