// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of a program measured from outside, on the X server given by DISPLAY: the time
// from spawning the program until the server maps its first top-level window, and the
// program's peak resident memory one second after that. Two programs are run in turn,
// one pair after another, and each measure is reported as the median of the pairwise
// ratios of the first program to the second.
//
// usage: StartupBench [--pairs N] PROGRAM FLOOR
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace {

constexpr std::chrono::seconds SettleTime{1};
// Generous, so that a build with sanitizers also gets its window up.
constexpr std::chrono::seconds MapTimeout{60};

struct Sample
{
    double seconds = 0;  // from spawn to map
    long peakKiB = 0;    // VmHWM one second after the map
};

double Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The peak resident memory of a process, in KiB; 0 if it cannot be read.
long PeakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

class TMapWatch
{
public:
    TMapWatch()
        : connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection.get()))
            throw std::runtime_error("cannot connect to the X server named by DISPLAY");
        root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
        // Every window that becomes a child of the root, mapped or not, is reported.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection.get(), root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            connection.get(), xcb_intern_atom(connection.get(), 0, std::strlen(name), name), nullptr);
        if (!atom)
            throw std::runtime_error("cannot look up _NET_WM_PID");
        pidAtom = atom->atom;
        std::free(atom);
        xcb_flush(connection.get());
    }

    // Spawns the program and measures it, then ends it.
    Sample Measure(const char *program)
    {
        Drain();
        char *const argv[] = {const_cast<char *>(program), nullptr};
        pid_t pid = 0;
        const double start = Now();
        if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
            throw std::runtime_error(std::string("cannot start ") + program);

        Sample sample;
        const std::optional<double> mapped = WaitForMap(pid, start);
        if (mapped) {
            sample.seconds = *mapped - start;
            std::this_thread::sleep_for(SettleTime);
            sample.peakKiB = PeakResidentKiB(pid);
        }
        int status = 0;
        const bool exited = waitpid(pid, &status, WNOHANG) == pid;
        if (!exited) {
            kill(pid, SIGTERM);
            waitpid(pid, &status, 0);
        }
        if (!mapped || exited || sample.peakKiB == 0)
            throw std::runtime_error(std::string(program) + " did not show a window and keep running");
        return sample;
    }

private:
    struct Disconnect
    {
        void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
    };

    // Forgets the events of earlier runs.
    void Drain()
    {
        Sync();
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection.get()))
            std::free(event);
    }

    // Waits until the server has handled every request sent so far.
    void Sync()
    {
        std::free(xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()), nullptr));
    }

    // The moment the server reported the map of a top-level window of the process.
    std::optional<double> WaitForMap(pid_t pid, double start)
    {
        const int fd = xcb_get_file_descriptor(connection.get());
        while (Now() - start < static_cast<double>(MapTimeout.count())) {
            xcb_generic_event_t *event = xcb_poll_for_event(connection.get());
            if (!event) {
                if (xcb_connection_has_error(connection.get()))
                    return std::nullopt;
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid)
                    return std::nullopt;  // ended without a window
                pollfd ready{fd, POLLIN, 0};
                poll(&ready, 1, 100);
                continue;
            }
            const double stamp = Now();
            const bool map = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            const xcb_window_t window = map ? reinterpret_cast<xcb_map_notify_event_t *>(event)->window : 0;
            std::free(event);
            if (map && OwnerOf(window) == pid)
                return stamp;
        }
        return std::nullopt;
    }

    // The process that says it owns the window, or 0.
    pid_t OwnerOf(xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection.get(), xcb_get_property(connection.get(), 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
        pid_t owner = 0;
        if (reply && xcb_get_property_value_length(reply) == 4)
            owner = static_cast<pid_t>(*static_cast<std::uint32_t *>(xcb_get_property_value(reply)));
        std::free(reply);
        return owner;
    }

    std::unique_ptr<xcb_connection_t, Disconnect> connection;
    xcb_window_t root = 0;
    xcb_atom_t pidAtom = 0;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    int pairs = 31;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--pairs") == 0) {
        pairs = std::atoi(argv[2]);
        first = 3;
    }
    if (argc - first != 2 || pairs < 1) {
        std::fprintf(stderr, "usage: %s [--pairs N] PROGRAM FLOOR\n", argv[0]);
        return 2;
    }
    const char *program = argv[first];
    const char *floor = argv[first + 1];
    setvbuf(stdout, nullptr, _IOLBF, 0);
    // The programs show their windows on this server, whatever platform the caller chose.
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    try {
        TMapWatch watch;
        // One unreported run of each fills the file cache.
        watch.Measure(program);
        watch.Measure(floor);

        std::vector<double> timeRatios, memoryRatios;
        std::vector<double> programTimes, floorTimes, programPeaks, floorPeaks;
        std::printf("%4s %12s %12s %14s %14s\n", "pair", "program ms", "floor ms", "program KiB", "floor KiB");
        for (int i = 0; i < pairs; ++i) {
            // Alternate which goes first, so that neither always follows the other.
            Sample p, f;
            if (i % 2 == 0) {
                p = watch.Measure(program);
                f = watch.Measure(floor);
            } else {
                f = watch.Measure(floor);
                p = watch.Measure(program);
            }
            std::printf("%4d %12.1f %12.1f %14ld %14ld\n", i + 1, p.seconds * 1e3, f.seconds * 1e3, p.peakKiB,
                        f.peakKiB);
            timeRatios.push_back(p.seconds / f.seconds);
            memoryRatios.push_back(static_cast<double>(p.peakKiB) / static_cast<double>(f.peakKiB));
            programTimes.push_back(p.seconds);
            floorTimes.push_back(f.seconds);
            programPeaks.push_back(static_cast<double>(p.peakKiB));
            floorPeaks.push_back(static_cast<double>(f.peakKiB));
        }
        std::printf("Start-up to window mapped: program %.1f ms, floor %.1f ms (medians); "
                    "median ratio %.3f (goal: at most 1.15)\n",
                    Median(programTimes) * 1e3, Median(floorTimes) * 1e3, Median(timeRatios));
        std::printf("Peak resident memory 1 s later: program %.0f KiB, floor %.0f KiB (medians); "
                    "median ratio %.3f (goal: at most 1.10)\n",
                    Median(programPeaks), Median(floorPeaks), Median(memoryRatios));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
