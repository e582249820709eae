/*
 * Times callables on the steady clock and keeps repeated runs as a list of milliseconds in
 * ascending order, from which a mean and a 99th percentile are read. Both ways of collecting runs
 * sort before they return, and the percentile relies on that.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <utility>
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
        // Callers also take the last element as the slowest run, so the order is part of the
        // result.
        std::ranges::sort(timings.milliseconds);
        return timings;
    }
    /// Two kinds of work in turn, so that both meet the same load on a shared machine.
    template <class First, class Second>
    static std::pair<Timings, Timings> InTurn(int count, First&& first, Second&& second) {
        std::pair<Timings, Timings> timings;
        for (; count > 0; --count) {
            timings.first.milliseconds.push_back(Milliseconds(first));
            timings.second.milliseconds.push_back(Milliseconds(second));
        }
        std::ranges::sort(timings.first.milliseconds);
        std::ranges::sort(timings.second.milliseconds);
        return timings;
    }
    double Mean() const {
        return std::reduce(milliseconds.begin(), milliseconds.end()) / static_cast<double>(milliseconds.size());
    }
    // Needs at least one run, in ascending order. For 200 runs the index is 198, the second
    // slowest; for 100 or fewer it is the slowest.
    double P99() const { return milliseconds[milliseconds.size() * 99 / 100]; }
};
