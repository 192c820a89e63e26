#include "capture/halftone_scale.h"

#include <algorithm>
#include <vector>

namespace tintwright {
namespace {

// The source pixels that one target pixel covers along one axis, with their overlap lengths.
// Lengths are in units of 1/target of a source pixel, so the lengths of one target pixel add up
// to the source size.
struct Taps {
    std::vector<int> first;  // per target pixel: first source index
    std::vector<int> begin;  // per target pixel: index of its first weight in `weight`
    std::vector<std::uint32_t> weight;
};

Taps AxisTaps(int sourceSize, int targetSize) {
    Taps taps;
    taps.first.resize(static_cast<std::size_t>(targetSize));
    taps.begin.resize(static_cast<std::size_t>(targetSize) + 1);
    const std::int64_t s = sourceSize;
    const std::int64_t t = targetSize;
    for (std::int64_t x = 0; x < t; ++x) {
        const std::int64_t lo = x * s;
        const std::int64_t hi = lo + s;
        const std::int64_t firstSource = lo / t;
        taps.first[static_cast<std::size_t>(x)] = static_cast<int>(firstSource);
        taps.begin[static_cast<std::size_t>(x)] = static_cast<int>(taps.weight.size());
        for (std::int64_t i = firstSource; i * t < hi; ++i) {
            const std::int64_t overlap = std::min(hi, (i + 1) * t) - std::max(lo, i * t);
            taps.weight.push_back(static_cast<std::uint32_t>(overlap));
        }
    }
    taps.begin[static_cast<std::size_t>(targetSize)] = static_cast<int>(taps.weight.size());
    return taps;
}

// One source row reduced across: per target column, four weighted channel sums.
void ReduceRow(const std::uint32_t* row, const Taps& taps, std::uint32_t* sums) {
    const std::size_t columns = taps.first.size();
    for (std::size_t x = 0; x < columns; ++x) {
        const std::uint32_t* p = row + taps.first[x];
        std::uint32_t c0 = 0, c1 = 0, c2 = 0, c3 = 0;
        for (int k = taps.begin[x]; k < taps.begin[x + 1]; ++k, ++p) {
            const std::uint32_t w = taps.weight[static_cast<std::size_t>(k)];
            const std::uint32_t v = *p;
            c0 += w * (v & 0xFFu);
            c1 += w * ((v >> 8) & 0xFFu);
            c2 += w * ((v >> 16) & 0xFFu);
            c3 += w * (v >> 24);
        }
        sums[4 * x] = c0;
        sums[4 * x + 1] = c1;
        sums[4 * x + 2] = c2;
        sums[4 * x + 3] = c3;
    }
}

// Halves go to even here, as the byte rounding of the rest of the program does.
std::uint32_t RoundedQuotient(std::uint64_t sum, std::uint64_t divisor) {
    std::uint64_t q = sum / divisor;
    const std::uint64_t twiceRest = 2 * (sum % divisor);
    if (twiceRest > divisor || (twiceRest == divisor && (q & 1u) != 0)) ++q;
    return static_cast<std::uint32_t>(q);
}

}  // namespace

void HalftoneScale(const ConstPixels& source, const Pixels& target) {
    if (source.pixels == nullptr || target.pixels == nullptr || source.width <= 0 ||
        source.height <= 0 || target.width <= 0 || target.height <= 0) {
        return;
    }
    const Taps across = AxisTaps(source.width, target.width);
    const Taps down = AxisTaps(source.height, target.height);
    const std::size_t channels = 4 * static_cast<std::size_t>(target.width);
    const std::uint64_t divisor =
        static_cast<std::uint64_t>(source.width) * static_cast<std::uint64_t>(source.height);

    std::vector<std::uint32_t> rowSums(channels);
    std::vector<std::uint64_t> acc(channels);
    int reducedRow = -1;  // neighbouring target rows share their boundary source row
    for (int y = 0; y < target.height; ++y) {
        std::fill(acc.begin(), acc.end(), 0);
        int j = down.first[static_cast<std::size_t>(y)];
        for (int k = down.begin[static_cast<std::size_t>(y)];
             k < down.begin[static_cast<std::size_t>(y) + 1]; ++k, ++j) {
            if (j != reducedRow) {
                ReduceRow(source.pixels + j * source.stride, across, rowSums.data());
                reducedRow = j;
            }
            const std::uint64_t w = down.weight[static_cast<std::size_t>(k)];
            for (std::size_t c = 0; c < channels; ++c) acc[c] += w * rowSums[c];
        }
        std::uint32_t* out = target.pixels + y * target.stride;
        for (std::size_t x = 0; x < static_cast<std::size_t>(target.width); ++x) {
            out[x] = RoundedQuotient(acc[4 * x], divisor) |
                     RoundedQuotient(acc[4 * x + 1], divisor) << 8 |
                     RoundedQuotient(acc[4 * x + 2], divisor) << 16 |
                     RoundedQuotient(acc[4 * x + 3], divisor) << 24;
        }
    }
}

}  // namespace tintwright
