#include "RandomSource.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <time.h>
#endif

#include <utility>

#ifdef __EMSCRIPTEN__
#include <random>
#endif

namespace {

constexpr std::uint32_t SeedMultiplier = 134775813;

}

TRandomSource::TRandomSource(Clock clock)
    : clock(std::move(clock))
{
}

void TRandomSource::ReseedFromClock()
{
    seed = clock();
}

std::uint32_t TRandomSource::RandomBelow(std::uint32_t n)
{
    // Unsigned arithmetic wraps modulo 2^32 by definition.
    seed = seed * SeedMultiplier + 1;
    return static_cast<std::uint32_t>((std::uint64_t{seed} * n) >> 32);
}

#ifdef __EMSCRIPTEN__
// A browser coarsens its clock to tens of microseconds or more, longer than a whole run, so
// every reseed of a run would read the same value. The reading is instead the browser's
// random source (crypto.getRandomValues, behind the library's random device), never the
// same as the reading before it.
std::uint32_t ReadSystemClock()
{
    static std::uint32_t previous = 0;
    std::random_device device;
    std::uint32_t reading = device();
    while (reading == previous)
        reading = device();
    previous = reading;
    return reading;
}
#else
std::uint32_t ReadSystemClock()
{
#ifdef _WIN32
    LARGE_INTEGER counter{};
    if (QueryPerformanceCounter(&counter))
        return static_cast<std::uint32_t>(counter.QuadPart);
    return static_cast<std::uint32_t>(GetTickCount());
#else
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC, &now) == 0) {
        const auto nanoseconds = static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u
                                 + static_cast<std::uint64_t>(now.tv_nsec);
        return static_cast<std::uint32_t>(nanoseconds);
    }
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        const auto milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u
                                  + static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
        return static_cast<std::uint32_t>(milliseconds);
    }
    return 0;
#endif
}
#endif

TRandomSource &ProgramRandomSource()
{
    static TRandomSource source{ReadSystemClock};
    return source;
}
