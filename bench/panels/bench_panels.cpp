// The panel refresh, one Translate per panel, and the batch mode of tintwright-convert, all on
// the headless form. The batch reads generated lines from a stream that makes them on demand,
// so the process's peak memory (max_rss_kib) is that of the conversion alone.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <cstring>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/convert.h"
#include "panels/command_guard.h"
#include "panels/headless_form.h"
#include "panels/panel_refresh.h"
#include "panels/panel_table.h"
#include "panels/start_up.h"
#include "tests/support/scripted_message_box.h"

namespace tintwright {
namespace {

struct Started : HeadlessWindow {
    Started() { LoadColors(State()); }
};

void BM_Refresh(benchmark::State& state) {
    Started w;
    w.form.SetText(FieldArray::TRGB, 0, "0.2");
    w.form.SetText(FieldArray::TRGB, 1, "0.4");
    w.form.SetText(FieldArray::TRGB, 2, "0.6");
    for (auto _ : state) {
        ComputeRGB_Click(w.State());
        benchmark::DoNotOptimize(w.colorSlots);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Refresh);

// Every Translate as the window runs it: guarded, so it works on a staged copy.
void BM_Translate(benchmark::State& state, FieldArray panel, std::vector<std::string> texts) {
    Started w;
    platform::ScriptedMessageBox box;
    for (auto _ : state) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            w.form.SetText(panel, static_cast<int>(i), texts[i]);
        }
        benchmark::DoNotOptimize(GuardedTranslate(w.State(), box, panel));
    }
    state.SetItemsProcessed(state.iterations());
}

// One for each row of the panel table, "BM_Translate/rgb" ..., fed the texts the refresh writes
// into that panel for one color.
bool RegisterTranslates() {
    Started w;
    WriteRgbAndRefresh(w.State(), {0.2f, 0.4f, 0.6f});
    for (const PanelRow& row : kPanels) {
        std::vector<std::string> texts;
        for (int i = 0; i < row.fields.Count(); ++i) texts.push_back(w.form.Text(row.array, i));
        benchmark::RegisterBenchmark(("BM_Translate/" + std::string(row.name)).c_str(),
                                     BM_Translate, row.array, texts);
    }
    return true;
}
[[maybe_unused]] const bool kTranslatesRegistered = RegisterTranslates();

// Batch input made on demand: `lines` lines taken in turn from a small mix of panels. The next
// line is always ready, as in a file or a busy pipe, so answers go out in whole blocks.
class GeneratedLines final : public std::streambuf {
  public:
    explicit GeneratedLines(long lines) : left_(lines) {}

  protected:
    int_type underflow() override {
        if (left_ == 0) {
            return traits_type::eof();
        }
        const std::string_view line = kMix[next_++ % kMix.size()];
        std::memcpy(buffer_.data(), line.data(), line.size());
        --left_;
        setg(buffer_.data(), buffer_.data(), buffer_.data() + line.size());
        return traits_type::to_int_type(buffer_[0]);
    }
    std::streamsize showmanyc() override {
        return traits_type::eq_int_type(underflow(), traits_type::eof()) ? -1 : egptr() - gptr();
    }

  private:
    static constexpr std::array<std::string_view, 8> kMix = {
        "rgb\t0.2\t0.4\t0.6\n",  "hsv\t210\t0.667\t0.6\n",
        "cmy\t0.8\t0.6\t0.4\n",  "cmyk\t0.4\t0.2\t0.0\t0.4\n",
        "yiq\t0.5\t0.1\t-0.1\n", "yuv\t0.5\t0.25\t-0.25\n",
        "html\t#FF8000\n",       "rgb\t1\t0.5\t0.25\n"};
    std::array<char, 64> buffer_{};
    long left_;
    std::size_t next_ = 0;
};

// Counts what would be written and drops it.
class NullSink final : public std::streambuf {
  public:
    long long bytes = 0;

  protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += n;
        return n;
    }
    int_type overflow(int_type c) override {
        ++bytes;
        return traits_type::not_eof(c);
    }
};

double MaxRssKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);  // KiB on Linux
}

void BM_Batch(benchmark::State& state, std::vector<std::string_view> args) {
    const long lines = state.range(0);
    long long written = 0;
    for (auto _ : state) {
        GeneratedLines input(lines);
        std::istream in(&input);
        NullSink sink;
        std::ostream out(&sink);
        std::ostream err(&sink);
        benchmark::DoNotOptimize(cli::RunConvert(args, in, out, err));
        written += sink.bytes;
    }
    state.SetItemsProcessed(state.iterations() * lines);
    state.SetBytesProcessed(written);
    state.counters["max_rss_kib"] = MaxRssKib();
}
BENCHMARK_CAPTURE(BM_Batch, plain, std::vector<std::string_view>{})
    ->Arg(1000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Batch, decimal, std::vector<std::string_view>{"--decimal"})
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Batch, json, std::vector<std::string_view>{"--json"})
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tintwright

BENCHMARK_MAIN();
