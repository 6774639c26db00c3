// Starts a program under the current X display and reports, as JSON on standard output: milliseconds from exec to
// its first top-level window being mapped and to that window first showing drawn content (more than one colour),
// then, after a settling time, the main thread's wake-ups a second and CPU use over an idle period, and the peak
// resident memory; with --resize, the milliseconds from resizing that window to the first frame drawn at the new size
// (the newly uncovered area, painted a colour no program draws, is drawn over at three places).
// Usage: bench_xwatch [--idle SECONDS] [--settle SECONDS] [--resize WxH] -- PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

/// Milliseconds between two moments.
double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// Ignores X errors (a window can vanish between its map and our look at it).
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

/// Whether the window shows more than one colour on a 24x24 grid of samples (a plain fill is not drawn content).
bool ShowsContent(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    if (attributes.width < 8 || attributes.height < 8) return false;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return false;
    unsigned long first = XGetPixel(image, attributes.width / 2, attributes.height / 2);
    bool varied = false;
    for (int gy = 1; gy < 24 && !varied; ++gy)
        for (int gx = 1; gx < 24 && !varied; ++gx)
            varied = XGetPixel(image, attributes.width * gx / 24, attributes.height * gy / 24) != first;
    XDestroyImage(image);
    return varied;
}

/// The pixel at (x, y) of the window (0 when it cannot be read).
unsigned long PixelAt(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

/// Resizes `window` to `width`×`height` and waits (at most 10 s) until the program has drawn over the newly
/// uncovered area: milliseconds, or -1.
double ResizeToDrawn(Display* display, Window window, int width, int height) {
    XWindowAttributes before{};
    if (!XGetWindowAttributes(display, window, &before)) return -1;
    // What the server paints into the uncovered area until the program draws there.
    const unsigned long marker = 0xff00ff;
    XSetWindowBackground(display, window, marker);
    XSync(display, False);
    Clock::time_point start = Clock::now();
    XResizeWindow(display, window, unsigned(width), unsigned(height));
    XSync(display, False);
    int xs[3] = {width - 2, width - 2, before.width + (width - before.width) / 2};
    int ys[3] = {height - 2, before.height + (height - before.height) / 2, height - 2};
    while (Ms(start, Clock::now()) < 10000) {
        XWindowAttributes now{};
        XGetWindowAttributes(display, window, &now);
        if (now.width == width && now.height == height) {
            bool drawn = true;
            for (int i = 0; i < 3 && drawn; ++i)
                drawn = (PixelAt(display, window, xs[i], ys[i]) & 0xffffff) != marker;
            if (drawn) return Ms(start, Clock::now());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return -1;
}

/// A number from a "Name:   value" line of a /proc status file (0 when missing).
long StatusField(const std::string& path, const char* name) {
    std::ifstream in(path);
    std::string line;
    size_t length = std::strlen(name);
    while (std::getline(in, line))
        if (line.compare(0, length, name) == 0 && line.size() > length && line[length] == ':')
            return std::atol(line.c_str() + length + 1);
    return 0;
}

/// User plus system CPU time of the process in clock ticks.
long CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i)
        fields >> skip; // state .. cmajflt (fields 3-13)
    long utime = 0, stime = 0;
    fields >> utime >> stime;
    return utime + stime;
}

/// Context switches of the process's main thread (each one a sleep and a wake-up, or a preemption).
long MainThreadSwitches(pid_t pid) {
    std::string path = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/status";
    return StatusField(path, "voluntary_ctxt_switches") + StatusField(path, "nonvoluntary_ctxt_switches");
}
} // namespace

int main(int argc, char** argv) {
    double idleSeconds = 0, settleSeconds = 2;
    int resizeWidth = 0, resizeHeight = 0;
    int first = 1;
    for (; first < argc; ++first) {
        std::string arg = argv[first];
        if (arg == "--idle" && first + 1 < argc)
            idleSeconds = std::atof(argv[++first]);
        else if (arg == "--settle" && first + 1 < argc)
            settleSeconds = std::atof(argv[++first]);
        else if (arg == "--resize" && first + 1 < argc)
            std::sscanf(argv[++first], "%dx%d", &resizeWidth, &resizeHeight);
        else if (arg == "--") {
            ++first;
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr,
                     "usage: bench_xwatch [--idle SECONDS] [--settle SECONDS] [--resize WxH] -- PROGRAM [ARGS...]\n");
        return 64;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_xwatch: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    Clock::time_point start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::perror("exec");
        _exit(127);
    }
    double mappedMs = -1, drawnMs = -1;
    Window drawnWindow = 0;
    std::set<Window> mapped;
    while (drawnMs < 0 && Ms(start, Clock::now()) < 20000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mapped.insert(event.xmap.window);
                if (mappedMs < 0) mappedMs = Ms(start, Clock::now());
            } else if (event.type == UnmapNotify) {
                mapped.erase(event.xunmap.window);
            } else if (event.type == DestroyNotify) {
                mapped.erase(event.xdestroywindow.window);
            }
        }
        for (Window window : mapped)
            if (ShowsContent(display, window)) {
                drawnMs = Ms(start, Clock::now());
                drawnWindow = window;
                break;
            }
        if (drawnMs >= 0) break;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "bench_xwatch: %s exited before drawing a window\n", argv[first]);
            return 1;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 2);
    }
    std::printf("{\"mappedMs\": %.1f, \"drawnMs\": %.1f", mappedMs, drawnMs);
    std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
    if (resizeWidth > 0 && resizeHeight > 0) {
        std::printf(", \"resizeMs\": %.1f", ResizeToDrawn(display, drawnWindow, resizeWidth, resizeHeight));
        std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
    }
    if (idleSeconds > 0) {
        long switches = MainThreadSwitches(pid), ticks = CpuTicks(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
        double wakeups = double(MainThreadSwitches(pid) - switches) / idleSeconds;
        double cpu = 100.0 * double(CpuTicks(pid) - ticks) / double(sysconf(_SC_CLK_TCK)) / idleSeconds;
        std::printf(", \"idleWakeupsPerSecond\": %.2f, \"idleCpuPercent\": %.2f", wakeups, cpu);
    }
    std::printf(", \"peakRssKb\": %ld}\n", StatusField("/proc/" + std::to_string(pid) + "/status", "VmHWM"));
    kill(pid, SIGTERM);
    for (int i = 0; i < 200 && waitpid(pid, nullptr, WNOHANG) != pid; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(display);
    return drawnMs < 0 ? 1 : 0;
}
