// Compares the program's float functions (src/floatmath) with the C library's, bit for bit:
// every one-argument function on all 2^32 floats, pow on the argument pairs of a file and on a
// random sample. Two NaNs count as the same; otherwise the bits must be equal, the sign of a
// zero too. Run it on Debian 12 twice, with and without the processor's FMA in glibc's choice:
//   floatmath_sweep all
//   GLIBC_TUNABLES=glibc.cpu.hwcaps=-FMA,-AVX2 floatmath_sweep all
// Built by: cmake --build build --target floatmath_sweep   (then build/floatmath_sweep)
// Usage: floatmath_sweep all|sin|cos|sincos|tan|atan|exp|log [THREADS]
//        floatmath_sweep pow PAIRS_FILE|- SAMPLES [THREADS]   (a pair a line: x y as %a or decimal)
#include <atomic>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "floatmath/float_math.h"

namespace {

// Through pointers, so that the compiler neither folds nor merges the library's calls.
float (*volatile sysSin)(float) = ::sinf;
float (*volatile sysCos)(float) = ::cosf;
float (*volatile sysTan)(float) = ::tanf;
float (*volatile sysAtan)(float) = ::atanf;
float (*volatile sysExp)(float) = ::expf;
float (*volatile sysLog)(float) = ::logf;
float (*volatile sysPow)(float, float) = ::powf;
void (*volatile sysSinCos)(float, float*, float*) = ::sincosf;

bool same(float a, float b) {
    if (std::isnan(a) && std::isnan(b)) return true;
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

struct Tally {
    std::atomic<std::uint64_t> compared{0}, differing{0};
    std::mutex m;
    std::vector<std::string> examples;
    void note(const char* text) {
        std::lock_guard<std::mutex> lock(m);
        if (examples.size() < 40) examples.emplace_back(text);
    }
};

using Check = bool (*)(float, char*, std::size_t);

bool checkOne(const char* name, float x, float ours, float sys, char* buf, std::size_t n) {
    if (same(ours, sys)) return true;
    std::snprintf(buf, n, "%s(%a): ours %a, the library's %a", name, x, ours, sys);
    return false;
}

bool checkSin(float x, char* b, std::size_t n) { return checkOne("sin", x, floatmath::sin(x), sysSin(x), b, n); }
bool checkCos(float x, char* b, std::size_t n) { return checkOne("cos", x, floatmath::cos(x), sysCos(x), b, n); }
bool checkTan(float x, char* b, std::size_t n) { return checkOne("tan", x, floatmath::tan(x), sysTan(x), b, n); }
bool checkAtan(float x, char* b, std::size_t n) { return checkOne("atan", x, floatmath::atan(x), sysAtan(x), b, n); }
bool checkExp(float x, char* b, std::size_t n) { return checkOne("exp", x, floatmath::exp(x), sysExp(x), b, n); }
bool checkLog(float x, char* b, std::size_t n) { return checkOne("log", x, floatmath::log(x), sysLog(x), b, n); }
// sincosf is what the compiler made of a sine and a cosine of one argument.
bool checkSinCos(float x, char* b, std::size_t n) {
    float s = 0.0f, c = 0.0f;
    sysSinCos(x, &s, &c);
    return checkOne("sincos: sin", x, floatmath::sin(x), s, b, n) &&
           checkOne("sincos: cos", x, floatmath::cos(x), c, b, n);
}

struct Function {
    const char* name;
    Check check;
};
const Function kFunctions[] = {{"sin", checkSin}, {"cos", checkCos}, {"sincos", checkSinCos},
                               {"tan", checkTan}, {"atan", checkAtan}, {"exp", checkExp},
                               {"log", checkLog}};

// Every float, in blocks of 2^20 taken by the threads in turn.
void sweepAll(const Function& f, unsigned threads, Tally& t) {
    std::atomic<std::uint32_t> nextBlock{0};
    auto work = [&] {
        char buf[160];
        for (;;) {
            const std::uint32_t block = nextBlock++;
            if (block >= 4096) return;
            std::uint64_t diff = 0;
            for (std::uint32_t i = 0; i < (1u << 20); ++i) {
                const float x = std::bit_cast<float>((block << 20) | i);
                if (!f.check(x, buf, sizeof buf)) {
                    ++diff;
                    t.note(buf);
                }
            }
            t.compared += 1u << 20;
            t.differing += diff;
        }
    };
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i) pool.emplace_back(work);
    for (auto& th : pool) th.join();
}

bool checkPow(float x, float y, Tally& t) {
    const float ours = floatmath::pow(x, y);
    const float sys = sysPow(x, y);
    if (same(ours, sys)) return true;
    char buf[160];
    std::snprintf(buf, sizeof buf, "pow(%a, %a): ours %a, the library's %a", x, y, ours, sys);
    t.note(buf);
    return false;
}

int report(const char* what, Tally& t) {
    std::printf("%-8s compared %14" PRIu64 "  differing %" PRIu64 "\n", what, t.compared.load(),
                t.differing.load());
    for (const auto& e : t.examples) std::printf("    %s\n", e.c_str());
    return t.differing ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s all|sin|cos|sincos|tan|atan|exp|log [THREADS]\n"
                             "       %s pow PAIRS_FILE|- SAMPLES [THREADS]\n", argv[0], argv[0]);
        return 2;
    }
    const std::string which = argv[1];
    const char* tun = std::getenv("GLIBC_TUNABLES");
    std::printf("GLIBC_TUNABLES=%s\n", tun ? tun : "(unset)");
    int status = 0;
    if (which == "pow") {
        if (argc < 4) return 2;
        const unsigned threads = argc > 4 ? std::atoi(argv[4]) : std::thread::hardware_concurrency();
        Tally pairs;
        FILE* in = std::strcmp(argv[2], "-") == 0 ? stdin : std::fopen(argv[2], "r");
        if (!in) { std::perror(argv[2]); return 2; }
        float x = 0.0f, y = 0.0f;
        while (std::fscanf(in, "%f %f", &x, &y) == 2) {
            ++pairs.compared;
            if (!checkPow(x, y, pairs)) ++pairs.differing;
        }
        status |= report("pow (pairs)", pairs);
        // Random bit patterns, and x near the stresses of an envelope with y near its exponents.
        const std::uint64_t samples = std::strtoull(argv[3], nullptr, 10);
        Tally random;
        std::vector<std::thread> pool;
        for (unsigned i = 0; i < threads; ++i) {
            pool.emplace_back([&, i] {
                std::mt19937_64 gen(12345 + i);
                std::uniform_real_distribution<float> stress(0.0f, 2000.0f), exponent(0.0f, 2.0f);
                std::uint64_t diff = 0, n = 0;
                for (std::uint64_t k = i; k < samples; k += threads, ++n) {
                    const std::uint64_t bits = gen();
                    const bool physical = k % 2 == 0;
                    const float a = physical ? stress(gen) : std::bit_cast<float>(static_cast<std::uint32_t>(bits));
                    const float b = physical ? exponent(gen) : std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 32));
                    if (!checkPow(a, b, random)) ++diff;
                }
                random.compared += n;
                random.differing += diff;
            });
        }
        for (auto& th : pool) th.join();
        status |= report("pow (random)", random);
        return status;
    }
    const unsigned threads = argc > 2 ? std::atoi(argv[2]) : std::thread::hardware_concurrency();
    for (const Function& f : kFunctions) {
        if (which != "all" && which != f.name) continue;
        Tally t;
        sweepAll(f, threads, t);
        status |= report(f.name, t);
        std::fflush(stdout);
    }
    return status;
}
