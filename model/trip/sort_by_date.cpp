#include "model/trip/sort_by_date.h"

#include "model/trip/convert.h"

#include <limits>
#include <string>

namespace {

// The leftmost smallest key among the positions still to be placed: a
// segment tree over (key, position), so each step of the selection costs
// O(log n) instead of a walk over the rest of the list.
class LeftmostMinimum {
public:
    explicit LeftmostMinimum(const std::vector<std::int32_t>& keys) {
        while (m_leaves < keys.size()) {
            m_leaves *= 2;
        }
        m_nodes.assign(2 * m_leaves, Entry{kPlaced, 0});
        for (std::size_t i = 0; i < keys.size(); ++i) {
            m_nodes[m_leaves + i] = Entry{keys[i], i};
        }
        for (std::size_t n = m_leaves - 1; n > 0; --n) {
            m_nodes[n] = Smaller(m_nodes[2 * n], m_nodes[2 * n + 1]);
        }
    }

    std::size_t Position() const { return m_nodes[1].position; }

    void Set(std::size_t position, std::int64_t key) {
        std::size_t n = m_leaves + position;
        m_nodes[n].key = key;
        for (n /= 2; n > 0; n /= 2) {
            m_nodes[n] = Smaller(m_nodes[2 * n], m_nodes[2 * n + 1]);
        }
    }

    static constexpr std::int64_t kPlaced = std::numeric_limits<std::int64_t>::max();

private:
    struct Entry {
        std::int64_t key;
        std::size_t position;
    };

    static Entry Smaller(const Entry& a, const Entry& b) {
        if (b.key < a.key || (b.key == a.key && b.position < a.position)) {
            return b;
        }
        return a;
    }

    std::size_t m_leaves = 1;
    std::vector<Entry> m_nodes;
};

} // namespace

std::int32_t DateKey(std::string_view date) {
    // yy, mm, dd of "mm/dd/yy", counted from 0; a shorter date gives what it has.
    constexpr std::size_t kKeyPositions[] = {6, 7, 0, 1, 3, 4};
    std::string key;
    for (std::size_t p : kKeyPositions) {
        if (p < date.size()) {
            key.push_back(date[p]);
        }
    }
    return ReadWholeNumber(key);
}

void SortByDate(CRecordList& list) {
    std::vector<std::int32_t> keys;
    keys.reserve(list.size());
    for (const auto& record : list) {
        keys.push_back(DateKey(record->m_date));
    }
    LeftmostMinimum rest(keys);
    for (std::size_t p = 0; p < list.size(); ++p) {
        const std::size_t candidate = rest.Position();
        if (candidate != p) {
            std::swap(list[p], list[candidate]);
            std::swap(keys[p], keys[candidate]);
            rest.Set(candidate, keys[candidate]);
        }
        rest.Set(p, LeftmostMinimum::kPlaced);
    }
}
