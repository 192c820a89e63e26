// Timings of the engine: the parse, the text forms, each conversion, and the engine's whole
// share of one Translate. Inputs cycle through a few colors so that nothing folds to a constant.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/color_slots.h"
#include "engine/conversions.h"
#include "engine/number_text.h"
#include "panels/panel_table.h"

namespace tintwright {
namespace {

constexpr std::array<ColorTriple, 8> kColors = {{
    {1.0f, 0.0f, 0.0f},
    {0.2f, 0.4f, 0.6f},
    {1.0f, 0.5f, 0.0f},
    {1.0f, 0.0f, 0.5f},
    {0.5f, 0.5f, 0.5f},
    {0.1254902f, 0.8784314f, 0.6901961f},
    {0.0f, 0.0f, 0.0f},
    {1.5f, 0.5f, 0.25f},
}};

constexpr std::array<std::string_view, 8> kFloatTexts = {"0.502", "1.0",   "0.0",   "0.2",
                                                         "0.875", "0.063", "0.333", "-0.299"};
constexpr std::array<std::string_view, 8> kByteTexts = {"128", "255.0", "0",   "51",
                                                        "102", "153",   "7.5", "200"};
constexpr std::array<std::string_view, 8> kHtmlTexts = {"#FF8000", "336699", "#12345G", "#ffffff",
                                                        "#000000", "GGGGGG", "#A0B0C0", "#0F0F0F"};

NumericStyle StyleOf(const benchmark::State& state) {
    return state.range(0) == 0 ? NumericStyle::FloatingPoint : NumericStyle::Decimal;
}

const std::array<std::string_view, 8>& TextsOf(NumericStyle style) {
    return style == NumericStyle::Decimal ? kByteTexts : kFloatTexts;
}

template <typename T>
const T& Next(const T* items, std::size_t count, std::size_t& i) {
    const T& item = items[i];
    i = i + 1 == count ? 0 : i + 1;
    return item;
}

const ColorTriple& NextColor(std::size_t& i) { return Next(kColors.data(), kColors.size(), i); }

void BM_LeadingNumber(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LeadingNumber(Next(kFloatTexts.data(), kFloatTexts.size(), i)));
    }
}
BENCHMARK(BM_LeadingNumber);

void BM_ParseChannel(benchmark::State& state) {
    const NumericStyle style = StyleOf(state);
    const auto& texts = TextsOf(style);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseChannel(Next(texts.data(), texts.size(), i), style));
    }
}
BENCHMARK(BM_ParseChannel)->ArgName("decimal")->Arg(0)->Arg(1);

void BM_FormatChannel(benchmark::State& state) {
    const NumericStyle style = StyleOf(state);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(FormatChannel(NextColor(i).g, style));
}
BENCHMARK(BM_FormatChannel)->ArgName("decimal")->Arg(0)->Arg(1);

void BM_FormatPlain(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(FormatPlain(RgbToHsv(NextColor(i)).h));
}
BENCHMARK(BM_FormatPlain);

// One benchmark per conversion, each fed the color cycle.
template <typename F>
void RunConversion(benchmark::State& state, F convert) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(convert(NextColor(i)));
}

void BM_RgbToCmy(benchmark::State& s) {
    RunConversion(s, [](auto& c) { return RgbToCmy(c); });
}
void BM_RgbToHsv(benchmark::State& s) {
    RunConversion(s, [](auto& c) { return RgbToHsv(c); });
}
void BM_CmyToCmyk(benchmark::State& s) {
    RunConversion(s, [](auto& c) { return CmyToCmyk({c.r, c.g, c.b}); });
}
void BM_RgbToYiq(benchmark::State& s) {
    RunConversion(s, [](auto& c) { return RgbToYiq(c); });
}
void BM_RgbToYuv(benchmark::State& s) {
    RunConversion(s, [](auto& c) { return RgbToYuv(c.r, c.b, c.g); });
}
void BM_RgbToHtml(benchmark::State& s) {
    RunConversion(s, [](auto& c) { return RgbToHtml(c); });
}
void BM_CmyToRgb(benchmark::State& s) {
    RunConversion(s, [](auto& c) { return CmyToRgb({c.r, c.g, c.b}); });
}
void BM_CmykToCmy(benchmark::State& s) {
    RunConversion(s, [](auto& c) { return CmykToCmy({c.r, c.g, c.b, 0.25f}); });
}
void BM_HsvToRgb(benchmark::State& s) {
    RunConversion(s, [](auto& c) { return HsvToRgb({c.r * 359.0f, c.g, c.b}); });
}
void BM_YiqToRgb(benchmark::State& s) {
    RunConversion(s, [](auto& c) { return YiqToRgb({c.r, c.g - 0.5f, c.b - 0.5f}); });
}
void BM_YuvToRgb(benchmark::State& s) {
    RunConversion(s, [](auto& c) { return YuvToRgb({c.r, c.g - 0.5f, c.b - 0.5f}); });
}
BENCHMARK(BM_RgbToCmy);
BENCHMARK(BM_RgbToHsv);
BENCHMARK(BM_CmyToCmyk);
BENCHMARK(BM_RgbToYiq);
BENCHMARK(BM_RgbToYuv);
BENCHMARK(BM_RgbToHtml);
BENCHMARK(BM_CmyToRgb);
BENCHMARK(BM_CmykToCmy);
BENCHMARK(BM_HsvToRgb);
BENCHMARK(BM_YiqToRgb);
BENCHMARK(BM_YuvToRgb);

void BM_HtmlToRgb(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HtmlToRgb(Next(kHtmlTexts.data(), kHtmlTexts.size(), i)));
    }
}
BENCHMARK(BM_HtmlToRgb);

void BM_PackColor(benchmark::State& s) {
    RunConversion(s, [](auto& c) { return PackColor(c); });
}
BENCHMARK(BM_PackColor);

// The engine's whole share of one Translate: the three RGB texts read back, each panel's
// conversion from RGB as the panel table gives it, and every panel's texts written, with both
// slots packed for the swatch.
void BM_Translate(benchmark::State& state) {
    const NumericStyle style = StyleOf(state);
    const auto& texts = TextsOf(style);
    std::array<std::string, kFieldTotal> panel;
    std::size_t t = 0;
    for (auto _ : state) {
        const ColorTriple rgb{ParseChannel(Next(texts.data(), texts.size(), t), style),
                              ParseChannel(Next(texts.data(), texts.size(), t), style),
                              ParseChannel(Next(texts.data(), texts.size(), t), style)};
        std::size_t i = 0;
        for (const PanelRow& row : kPanels) {
            const PanelValues values =
                row.fromRgb != nullptr ? row.fromRgb(rgb) : Numbers({rgb.r, rgb.g, rgb.b});
            for (int field = 0; field < row.fields.Count(); ++field) {
                switch (row.fields[field].rule) {
                    case FieldRule::Channel:
                        panel[i++] = FormatChannel(values[field], style);
                        break;
                    case FieldRule::Degrees:
                        panel[i++] = FormatPlain(values[field]);
                        break;
                    case FieldRule::Text:
                        panel[i++] = values.text;
                        break;
                }
            }
        }
        benchmark::DoNotOptimize(panel.data());
        benchmark::DoNotOptimize(PackColor(rgb) + PackColor(kColors[t]));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Translate)->ArgName("decimal")->Arg(0)->Arg(1);

}  // namespace
}  // namespace tintwright
