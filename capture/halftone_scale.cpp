#include "capture/halftone_scale.h"

#include <algorithm>
#include <vector>

#include "capture/halftone_scale_pool.h"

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

// Adds one source row, weighted, into per-column channel sums.
void AddRow(const std::uint32_t* row, std::size_t width, std::uint32_t weight,
            std::uint32_t* columnSums) {
    for (std::size_t i = 0; i < width; ++i) {
        const std::uint32_t v = row[i];
        columnSums[4 * i] += weight * (v & 0xFFu);
        columnSums[4 * i + 1] += weight * ((v >> 8) & 0xFFu);
        columnSums[4 * i + 2] += weight * ((v >> 16) & 0xFFu);
        columnSums[4 * i + 3] += weight * (v >> 24);
    }
}

// Rows that lie wholly inside one target row all weigh the same, so they are added unweighted
// first: two pixels to a pair of 64-bit words, each channel in a 16-bit lane of its own (channels
// 0 and 2 of both pixels in one word, 1 and 3 in the other). A lane holds 257 rows of 255.
constexpr std::uint64_t kEvenChannels = 0x00FF00FF00FF00FFull;
constexpr int kRowsPerLane = 257;

void AddRowUnweighted(const std::uint32_t* row, std::size_t width, std::uint64_t* lanes) {
    const std::size_t paired = width & ~std::size_t{1};
    for (std::size_t i = 0; i < paired; i += 2) {
        const std::uint64_t pair = row[i] | std::uint64_t{row[i + 1]} << 32;
        lanes[i] += pair & kEvenChannels;
        lanes[i + 1] += (pair >> 8) & kEvenChannels;
    }
    if (paired < width) {
        lanes[paired] += row[paired] & kEvenChannels;
        lanes[paired + 1] += (row[paired] >> 8) & kEvenChannels;
    }
}

// Moves the unweighted lanes, times their common weight, into the channel sums; empties them.
void FlushLanes(std::uint64_t* lanes, std::size_t width, std::uint32_t weight,
                std::uint32_t* columnSums) {
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t pair = i & ~std::size_t{1};
        const unsigned shift = (i & 1u) != 0 ? 32u : 0u;
        const auto even = static_cast<std::uint32_t>(lanes[pair] >> shift);
        const auto odd = static_cast<std::uint32_t>(lanes[pair + 1] >> shift);
        columnSums[4 * i] += weight * (even & 0xFFFFu);
        columnSums[4 * i + 1] += weight * (odd & 0xFFFFu);
        columnSums[4 * i + 2] += weight * (even >> 16);
        columnSums[4 * i + 3] += weight * (odd >> 16);
    }
    std::fill(lanes, lanes + width + (width & 1u), 0u);
}

// Below this many source pixels one thread is done before the others would have woken.
constexpr std::int64_t kFewestPixelsToShare = 1 << 16;
// Rows are dealt in more parts than there are cores, so that a core slowed by other work holds
// the rest up by a small part only.
constexpr int kPartsPerCore = 2;

// Halves go to even here, as the byte rounding of the rest of the program does.
std::uint32_t RoundedQuotient(std::uint64_t sum, std::uint64_t divisor) {
    std::uint64_t q = sum / divisor;
    const std::uint64_t twiceRest = 2 * (sum % divisor);
    if (twiceRest > divisor || (twiceRest == divisor && (q & 1u) != 0)) ++q;
    return static_cast<std::uint32_t>(q);
}

// Target rows [firstRow, endRow): each is made from the source alone, so rows made on different
// threads are the rows one thread makes.
void ScaleRows(const ConstPixels& source, const Pixels& target, const Taps& across,
               const Taps& down, int firstRow, int endRow) {
    const std::uint64_t divisor =
        static_cast<std::uint64_t>(source.width) * static_cast<std::uint64_t>(source.height);

    // Down first: the source rows of one target row summed per source column (at most 255 times
    // the source height per channel, so 32 bits hold it); then across, in 64 bits. The sums are
    // kept per thread from call to call, so that a scale maps no fresh memory.
    const std::size_t sourceWidth = static_cast<std::size_t>(source.width);
    thread_local std::vector<std::uint32_t> columnSums;
    thread_local std::vector<std::uint64_t> lanes;
    columnSums.resize(4 * sourceWidth);
    lanes.assign(sourceWidth + 1, 0);
    const auto fullWeight = static_cast<std::uint32_t>(target.height);
    for (int y = firstRow; y < endRow; ++y) {
        const auto ty = static_cast<std::size_t>(y);
        std::fill(columnSums.begin(), columnSums.end(), 0u);
        int j = down.first[ty];
        int unweighted = 0;
        for (int k = down.begin[ty]; k < down.begin[ty + 1]; ++k, ++j) {
            const std::uint32_t* row = source.pixels + j * source.stride;
            const std::uint32_t weight = down.weight[static_cast<std::size_t>(k)];
            if (weight != fullWeight) {
                AddRow(row, sourceWidth, weight, columnSums.data());
                continue;
            }
            AddRowUnweighted(row, sourceWidth, lanes.data());
            if (++unweighted == kRowsPerLane) {
                FlushLanes(lanes.data(), sourceWidth, fullWeight, columnSums.data());
                unweighted = 0;
            }
        }
        if (unweighted > 0) FlushLanes(lanes.data(), sourceWidth, fullWeight, columnSums.data());
        std::uint32_t* out = target.pixels + y * target.stride;
        for (std::size_t x = 0; x < static_cast<std::size_t>(target.width); ++x) {
            std::uint64_t c0 = 0, c1 = 0, c2 = 0, c3 = 0;
            const std::uint32_t* sums =
                columnSums.data() + 4 * static_cast<std::size_t>(across.first[x]);
            for (int k = across.begin[x]; k < across.begin[x + 1]; ++k, sums += 4) {
                const std::uint64_t w = across.weight[static_cast<std::size_t>(k)];
                c0 += w * sums[0];
                c1 += w * sums[1];
                c2 += w * sums[2];
                c3 += w * sums[3];
            }
            out[x] = RoundedQuotient(c0, divisor) | RoundedQuotient(c1, divisor) << 8 |
                     RoundedQuotient(c2, divisor) << 16 | RoundedQuotient(c3, divisor) << 24;
        }
    }
}

bool Empty(const ConstPixels& source, const Pixels& target) {
    return source.pixels == nullptr || target.pixels == nullptr || source.width <= 0 ||
           source.height <= 0 || target.width <= 0 || target.height <= 0;
}

}  // namespace

void HalftoneScaleOnOneThread(const ConstPixels& source, const Pixels& target) {
    if (Empty(source, target)) return;
    ScaleRows(source, target, AxisTaps(source.width, target.width),
              AxisTaps(source.height, target.height), 0, target.height);
}

void HalftoneScale(const ConstPixels& source, const Pixels& target) {
    if (Empty(source, target)) return;
    const std::int64_t sourcePixels = std::int64_t{source.width} * source.height;
    const int parts = std::min(target.height, CoreCount() * kPartsPerCore);
    if (sourcePixels < kFewestPixelsToShare || parts < 2 || CoreCount() < 2) {
        HalftoneScaleOnOneThread(source, target);
        return;
    }
    const Taps across = AxisTaps(source.width, target.width);
    const Taps down = AxisTaps(source.height, target.height);
    RunOnCores(parts, [&](int part) {
        ScaleRows(source, target, across, down,
                  static_cast<int>(std::int64_t{part} * target.height / parts),
                  static_cast<int>(std::int64_t{part + 1} * target.height / parts));
    });
}

}  // namespace tintwright
