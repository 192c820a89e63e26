// The built tintwright-convert as a shell runs it: a million mixed lines from a file and from a
// pipe (lines per second, and the program's peak memory), from a file beside its floor, and as a
// co-process that writes one line and waits for its answer (round trips per second).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr long kLines = 1000000;

std::string MixedLines(long count) {
    static constexpr std::array<std::string_view, 8> kMix = {
        "rgb\t0.2\t0.4\t0.6\n",  "hsv\t210\t0.667\t0.6\n",
        "cmy\t0.8\t0.6\t0.4\n",  "cmyk\t0.4\t0.2\t0.0\t0.4\n",
        "yiq\t0.5\t0.1\t-0.1\n", "yuv\t0.5\t0.25\t-0.25\n",
        "html\t#FF8000\n",       "rgb\t1\t0.5\t0.25\n"};
    std::string text;
    for (long i = 0; i < count; ++i) {
        text += kMix[static_cast<std::size_t>(i) % kMix.size()];
    }
    return text;
}

// css lines of rgb(), in both syntaxes, and hex, the channels varying from line to line.
std::string CssLines(long count) {
    std::string text;
    for (long i = 0; i < count; ++i) {
        const long r = i % 256;
        const long g = i * 7 % 256;
        const long b = i * 13 % 256;
        static constexpr char kHex[] = "0123456789abcdef";
        switch (i % 3) {
            case 0:
                text += "css\trgb(" + std::to_string(r) + ' ' + std::to_string(g) + ' ' +
                        std::to_string(b) + ")\n";
                break;
            case 1:
                text += "css\trgb(" + std::to_string(r) + ", " + std::to_string(g) + ", " +
                        std::to_string(b) + ")\n";
                break;
            default:
                text += "css\t#";
                for (const long c : {r, g, b}) {
                    text += kHex[c / 16];
                    text += kHex[c % 16];
                }
                text += '\n';
        }
    }
    return text;
}

// css lines of every syntax the reader takes, in turn.
std::string MixedCssLines(long count) {
    static constexpr std::array<std::string_view, 13> kMix = {
        "css\t#3366cc\n",
        "css\trebeccapurple\n",
        "css\trgb(51 102 204)\n",
        "css\trgba(51, 102, 204, 0.5)\n",
        "css\thsl(220 60% 50%)\n",
        "css\thwb(220deg 20% 20%)\n",
        "css\tlab(44.121 10.954 -59.086)\n",
        "css\tlch(44.121% 60.093 280.503)\n",
        "css\toklab(0.53248 -0.02251 -0.16635)\n",
        "css\toklch(53.248% 0.16787 262.293)\n",
        "css\tcolor(display-p3 0.24985 0.39524 0.77356)\n",
        "css\tcolor(xyz-d50 0.15 0.14 0.5 / 50%)\n",
        "css\tcolor(rec2020 0.2 0.3 0.7)\n"};
    std::string text;
    for (long i = 0; i < count; ++i) text += kMix[static_cast<std::size_t>(i) % kMix.size()];
    return text;
}

void WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t put = ::write(fd, data.data(), data.size());
        if (put <= 0) {
            return;
        }
        data.remove_prefix(static_cast<std::size_t>(put));
    }
}

// Starts `program` (tintwright-convert unless said) with the given standard input and output
// and at most one argument; gives its process id.
pid_t Start(int in, int out, std::string program = TINTWRIGHT_CONVERT_PROGRAM,
            std::string option = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    char* argv[] = {program.data(), option.empty() ? nullptr : option.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The program's own peak resident memory, read while it runs: the rusage of a spawned child
// also counts the peak of the process that spawned it (this benchmark, with its lines).
class PeakWatch {
  public:
    explicit PeakWatch(pid_t pid) : status_("/proc/" + std::to_string(pid) + "/status") {}
    void Sample() {
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < std::chrono::milliseconds(5)) {
            return;
        }
        last_ = now;
        std::ifstream in(status_);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("VmHWM:", 0) == 0) {
                kib_ = std::max(kib_, std::stod(line.substr(6)));
            }
        }
    }
    double kib() const { return kib_; }

  private:
    std::string status_;
    std::chrono::steady_clock::time_point last_{};
    double kib_ = 0;
};

// Waits for the program, watching its memory; gives false when it failed.
bool Finish(pid_t pid, PeakWatch& watch) {
    siginfo_t info{};
    while (waitid(P_PID, pid, &info, WEXITED | WNOWAIT | WNOHANG) == 0 && info.si_pid == 0) {
        watch.Sample();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int status = 0;
    return waitpid(pid, &status, 0) == pid && status == 0;
}

void BM_ProgramFromFile(benchmark::State& state) {
    // The lines live in an anonymous file in memory, so that nothing is left on disk.
    const int file = memfd_create("lines", 0);
    WriteAll(file, MixedLines(kLines));
    const int null = ::open("/dev/null", O_WRONLY);
    double rss = 0;
    for (auto _ : state) {
        ::lseek(file, 0, SEEK_SET);
        const pid_t pid = Start(file, null);
        PeakWatch watch(pid);
        if (pid < 0 || !Finish(pid, watch)) {
            state.SkipWithError("the program failed");
            break;
        }
        rss = watch.kib();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    state.counters["max_rss_kib"] = rss;
    ::close(null);
    ::close(file);
}
BENCHMARK(BM_ProgramFromFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The batch beside its floor (batch_floor: a plain C loop doing the same parse, formulas and
// writing), by turns over a million lines from a file to /dev/null: each one's lines per second
// from its median run, and the median of the batch's time over the floor's, run by run. The
// floor reads `floorLines`, the same as the batch's but where the floor cannot read them (the
// CSS syntaxes beyond rgb() and hex): then it is the rgb() and hex lines' floor.
using Lines = std::string (*)(long);
void BM_BatchBesideFloor(benchmark::State& state, const std::string& option, Lines batchLines,
                         Lines floorLines) {
    const int file = memfd_create("lines", 0);
    WriteAll(file, batchLines(kLines));
    const int floorFile = memfd_create("floor lines", 0);
    WriteAll(floorFile, floorLines(kLines));
    const int null = ::open("/dev/null", O_WRONLY);
    std::vector<double> batch;
    std::vector<double> floor;
    std::vector<double> ratios;
    const auto timed = [&](const std::string& program, int lines) {
        ::lseek(lines, 0, SEEK_SET);
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = Start(lines, null, program, option);
        int status = -1;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || status != 0) return -1.0;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        batch.push_back(timed(TINTWRIGHT_CONVERT_PROGRAM, file));
        floor.push_back(timed(TINTWRIGHT_BATCH_FLOOR_PROGRAM, floorFile));
        if (batch.back() < 0 || floor.back() < 0) {
            state.SkipWithError("a program failed");
            break;
        }
        ratios.push_back(batch.back() / floor.back());
    }
    const auto median = [](std::vector<double> values) {
        if (values.empty()) return 0.0;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    state.counters["batch_lines_per_s"] = kLines / median(batch);
    state.counters["floor_lines_per_s"] = kLines / median(floor);
    state.counters["x_floor"] = median(ratios);
    ::close(null);
    ::close(floorFile);
    ::close(file);
}
BENCHMARK_CAPTURE(BM_BatchBesideFloor, plain, std::string(), MixedLines, MixedLines)
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_BatchBesideFloor, json, std::string("--json"), MixedLines, MixedLines)
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_BatchBesideFloor, css_rgb_hex, std::string(), CssLines, CssLines)
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_BatchBesideFloor, css_every_syntax, std::string(), MixedCssLines, CssLines)
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ProgramThroughPipes(benchmark::State& state) {
    const std::string lines = MixedLines(kLines);
    double rss = 0;
    for (auto _ : state) {
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t pid = Start(in[0], out[1]);
        PeakWatch watch(pid);
        ::close(in[0]);
        ::close(out[1]);
        std::thread writer([&] {
            WriteAll(in[1], lines);
            ::close(in[1]);
        });
        std::array<char, 64 * 1024> drain{};
        while (::read(out[0], drain.data(), drain.size()) > 0) {
            watch.Sample();
        }
        writer.join();
        ::close(out[0]);
        if (pid < 0 || !Finish(pid, watch)) {
            state.SkipWithError("the program failed");
            break;
        }
        rss = watch.kib();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    state.counters["max_rss_kib"] = rss;
}
BENCHMARK(BM_ProgramThroughPipes)->Unit(benchmark::kMillisecond)->UseRealTime();

// One line written, its whole answer (up to the empty line) read back, and again; the
// program's input stays open throughout.
void BM_ProgramAsCoProcess(benchmark::State& state) {
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    const pid_t pid = Start(in[0], out[1]);
    ::close(in[0]);
    ::close(out[1]);
    constexpr std::string_view kLine = "rgb\t0.2\t0.4\t0.6\n";
    std::array<char, 4096> answer{};
    for (auto _ : state) {
        WriteAll(in[1], kLine);
        std::size_t got = 0;
        while (got < 2 || answer[got - 1] != '\n' || answer[got - 2] != '\n') {
            const ssize_t n = ::read(out[0], answer.data() + got, answer.size() - got);
            if (n <= 0) {
                state.SkipWithError("no answer");
                break;
            }
            got += static_cast<std::size_t>(n);
        }
    }
    state.SetItemsProcessed(state.iterations());
    ::close(in[1]);
    ::close(out[0]);
    PeakWatch watch(pid);
    Finish(pid, watch);
}
BENCHMARK(BM_ProgramAsCoProcess)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
