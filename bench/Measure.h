#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

/// How long `work` takes, in milliseconds of real time.
template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Timings {
    std::vector<double> milliseconds;

    template <class Work>
    static Timings Of(int count, Work&& work) {
        Timings timings;
        for (; count > 0; --count) {
            timings.milliseconds.push_back(Milliseconds(work));
        }
        std::ranges::sort(timings.milliseconds);
        return timings;
    }
    double Mean() const {
        return std::reduce(milliseconds.begin(), milliseconds.end()) / static_cast<double>(milliseconds.size());
    }
    double P99() const { return milliseconds[milliseconds.size() * 99 / 100]; }
};
