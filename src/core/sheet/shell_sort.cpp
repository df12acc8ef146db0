// The diminishing-gap exchange sort, literally and by an equivalent fast route.
//
// Why the fast route gives the same arrangement: an exchange at distance gap keeps every
// entry in its chain r, r+gap, r+2*gap, ..., so the passes of one gap are a bubble sort of
// each chain on its own. Bubble passes repeated until none exchanges leave no neighbours
// out of order, and they exchange only strictly greater keys, so equal keys keep their
// order: the chain ends stably sorted, which is one definite arrangement, however it is
// reached. A NaN key compares false with everything, so it is never exchanged and nothing
// passes it: the stretches between NaNs are sorted on their own. Stably sorting every chain
// for every gap therefore reproduces the passes exactly. When all keys are distinct (and
// none is NaN) the last gap, 1, leaves the one ascending order there is, so a single sort
// gives the final arrangement without the earlier gaps.
#include "sheet/shell_sort.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace mirax {

namespace {

struct Entry {
    double key;
    std::size_t row;  // the entry's index before sorting
};

// A function object, so that the sorts inline the comparison.
struct KeyLess {
    bool operator()(const Entry& a, const Entry& b) const { return a.key < b.key; }
};

void CheckLengths(const std::vector<double>& key, const std::vector<std::uint8_t>& flags,
                  const std::vector<std::vector<double>>& carried) {
    bool same = flags.size() == key.size();
    for (const std::vector<double>& column : carried)
        same = same && column.size() == key.size();
    if (!same)
        throw std::invalid_argument("sorted arrays differ in length");
}

template <class T>
void Permute(std::vector<T>& values, const std::vector<Entry>& order) {
    std::vector<T> moved(values.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        moved[i] = values[order[i].row];
    values.swap(moved);
}

void Apply(const std::vector<Entry>& order, std::vector<double>& key,
           std::vector<std::uint8_t>& flags, std::vector<std::vector<double>>& carried) {
    for (std::size_t i = 0; i < order.size(); ++i)
        key[i] = order[i].key;
    Permute(flags, order);
    for (std::vector<double>& column : carried)
        Permute(column, order);
}

// Stably sorts each stretch of `chain` between NaN keys.
void SortBetweenNaNs(std::vector<Entry>& chain) {
    auto begin = chain.begin();
    while (true) {
        auto end =
            std::find_if(begin, chain.end(), [](const Entry& e) { return std::isnan(e.key); });
        if (!std::is_sorted(begin, end, KeyLess()))
            std::stable_sort(begin, end, KeyLess());
        if (end == chain.end())
            return;
        begin = end + 1;
    }
}

// What the passes of one gap leave: every chain r, r+gap, ... stably sorted.
void SortChains(std::vector<Entry>& entries, std::size_t gap, std::vector<Entry>& chain) {
    const std::size_t n = entries.size();
    for (std::size_t r = 0; r < gap; ++r) {
        chain.clear();
        for (std::size_t i = r; i < n; i += gap)
            chain.push_back(entries[i]);
        SortBetweenNaNs(chain);
        std::size_t k = 0;
        for (std::size_t i = r; i < n; i += gap)
            entries[i] = chain[k++];
    }
}

// Unsigned integers in the order of the doubles they come from (NaN excluded); -0.0 lands
// just below +0.0, and the caller treats the two as the equal keys they are.
std::uint64_t OrderedBits(double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    return bits >> 63 ? ~bits : bits | (std::uint64_t{1} << 63);
}

// Ascending by key: a least-significant-digit radix sort, 16 bits a pass, which on a
// million keys is several times faster than comparison sorting.
std::vector<Entry> SortedByKey(const std::vector<Entry>& entries) {
    constexpr int kDigitBits = 16;
    constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
    struct Item {
        std::uint64_t bits;
        std::size_t row;
    };
    const std::size_t n = entries.size();
    std::vector<Item> items(n);
    std::vector<Item> moved(n);
    std::vector<std::size_t> counts(4 * kBuckets, 0);
    for (std::size_t i = 0; i < n; ++i) {
        items[i] = {OrderedBits(entries[i].key), i};
        for (int pass = 0; pass < 4; ++pass) {
            ++counts[pass * kBuckets + ((items[i].bits >> (pass * kDigitBits)) & (kBuckets - 1))];
        }
    }
    for (int pass = 0; pass < 4; ++pass) {
        std::size_t* count = counts.data() + pass * kBuckets;
        const int shift = pass * kDigitBits;
        // A digit all keys share orders nothing.
        if (count[(items[0].bits >> shift) & (kBuckets - 1)] == n)
            continue;
        std::size_t start = 0;
        for (std::size_t b = 0; b < kBuckets; ++b) {
            const std::size_t size = count[b];
            count[b] = start;
            start += size;
        }
        for (const Item& item : items)
            moved[count[(item.bits >> shift) & (kBuckets - 1)]++] = item;
        items.swap(moved);
    }
    std::vector<Entry> sorted(n);
    for (std::size_t i = 0; i < n; ++i)
        sorted[i] = entries[items[i].row];
    return sorted;
}

// The final order when every key is distinct and none is NaN; empty otherwise.
std::vector<Entry> DistinctOrder(const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        if (std::isnan(e.key))
            return {};
    }
    std::vector<Entry> sorted = SortedByKey(entries);
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (!(sorted[i - 1].key < sorted[i].key))
            return {};
    }
    return sorted;
}

}  // namespace

void ShellSortWithFlagsByPasses(std::vector<double>& key, std::vector<std::uint8_t>& flags,
                                std::vector<std::vector<double>>& carried) {
    CheckLengths(key, flags, carried);
    const std::size_t n = key.size();
    std::size_t gap = n;
    while (gap > 0) {
        gap /= 2;
        bool exchanged = true;
        while (exchanged) {
            exchanged = false;
            for (std::size_t i = 0; i + gap < n; ++i) {
                if (!(key[i + gap] < key[i]))
                    continue;
                std::swap(key[i], key[i + gap]);
                std::swap(flags[i], flags[i + gap]);
                for (std::vector<double>& column : carried)
                    std::swap(column[i], column[i + gap]);
                exchanged = true;
            }
        }
    }
}

void ShellSortWithFlags(std::vector<double>& key, std::vector<std::uint8_t>& flags,
                        std::vector<std::vector<double>>& carried) {
    CheckLengths(key, flags, carried);
    const std::size_t n = key.size();
    if (n < 2)
        return;
    std::vector<Entry> entries(n);
    for (std::size_t i = 0; i < n; ++i)
        entries[i] = {key[i], i};
    std::vector<Entry> order = DistinctOrder(entries);
    if (order.empty()) {
        std::vector<Entry> chain;
        for (std::size_t gap = n / 2; gap > 0; gap /= 2) {
            SortChains(entries, gap, chain);
        }
        order.swap(entries);
    }
    Apply(order, key, flags, carried);
}

}  // namespace mirax
