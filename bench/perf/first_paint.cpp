// SPDX-License-Identifier: MIT
// Starts a program under an X server and reports, as the X server sees it,
// how long it took from the start to the first paint of its window, and the
// program's resident memory and threads one second after that.
//
// Before the program starts, the tool watches the root window for new
// top-level windows (SubstructureNotify); each one gets a DAMAGE object at
// once, and the first damage report (the program drawing into its window)
// ends the clock. No window manager runs, so top-level windows are the root's
// children.
//
//   perf_first_paint PROGRAM [ARGS...]
// prints: first_paint_us=N map_us=N rss_kb=N threads=N
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long Microseconds(Clock::time_point from, Clock::time_point to) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(to - from).count());
}

// A field of /proc/PID/status, such as "VmRSS:" (in kB) or "Threads:".
long StatusField(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name, 0) == 0) return std::strtol(line.c_str() + name.size(), nullptr, 10);
    }
    return -1;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "perf_first_paint: %s\n", what);
    std::exit(2);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) Fail("usage: perf_first_paint PROGRAM [ARGS...]");
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) Fail("cannot connect to the X server");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || !damage->present) Fail("the X server has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t watch = xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t* error = xcb_request_check(x, watch)) {
        std::free(error);
        Fail("cannot watch the root window");
    }

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) Fail("cannot fork");
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::_Exit(127);
    }

    // Events as they come, until the first damage; the program must paint
    // within half a minute.
    long mapped = -1, painted = -1;
    pollfd connection{xcb_get_file_descriptor(x), POLLIN, 0};
    while (painted < 0) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) Fail("the program ended before it painted");
        if (Clock::now() - start > std::chrono::seconds(30)) {
            kill(pid, SIGKILL);
            Fail("no paint within 30 seconds");
        }
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x), &std::free);
        if (!event) {
            if (xcb_connection_has_error(x)) Fail("the X connection broke");
            poll(&connection, 1, 100);
            continue;
        }
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            if (created->parent == root) {
                xcb_damage_create(x, xcb_generate_id(x), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(x);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            if (mapped < 0) mapped = Microseconds(start, Clock::now());
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            painted = Microseconds(start, Clock::now());
        }
        // Errors (type 0: a DAMAGE on an input-only window) are of no concern.
    }

    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long rss = StatusField(pid, "VmRSS:");
    const long threads = StatusField(pid, "Threads:");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    std::printf("first_paint_us=%ld map_us=%ld rss_kb=%ld threads=%ld\n", painted, mapped, rss, threads);
    return 0;
}
