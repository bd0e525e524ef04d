// The cost of the game's main loop: CPU time per second of play at 60 frames per second on the
// dummy drivers, and how long the work of one frame takes. A scripted player keeps a game going.
//   stacker-main-loop-bench [--seconds=S] [--max-cpu-percent=P]
// With --max-cpu-percent the run fails when the loop uses more than P % of one core.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DataDirectory.h"
#include "GameStateMachine.h"
#include "MainLoop.h"

namespace {
double cpuSeconds() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void push(Uint8 type, SDLKey key) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    event.key.type = type;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

// Starts games and plays them: a key every few frames, as a hurried player would. The first
// game is paused once at its start, as most are: the display is dearer after a pause, since
// frame keeps its per-surface alpha (at full strength) from then on.
void play(GameStates state, long frame, unsigned& seed) {
    static bool paused = false;
    if (state == StateTitleScreen || state == StateSetup || state == StateGameOver ||
        state == StatePause) {
        if (frame % 10 == 0) push(SDL_KEYUP, SDLK_RETURN);
        return;
    }
    if (state == StateDropPiece && !paused) {
        paused = true;
        push(SDL_KEYUP, SDLK_RETURN);
        return;
    }
    if (state != StateDropPiece || frame % 6 != 0) return;
    switch (rand_r(&seed) % 4) {
        case 0:
            push(SDL_KEYUP, SDLK_LEFT);
            break;
        case 1:
            push(SDL_KEYUP, SDLK_RIGHT);
            break;
        case 2:
            push(SDL_KEYUP, SDLK_UP);
            break;
        default:
            push(SDL_KEYDOWN, SDLK_DOWN);
            break;
    }
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * values.size()))];
}
}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    double maxCpuPercent = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seconds=", 10) == 0) {
            seconds = std::atof(argv[i] + 10);
        } else if (std::strncmp(argv[i], "--max-cpu-percent=", 18) == 0) {
            maxCpuPercent = std::atof(argv[i] + 18);
        } else {
            std::fprintf(stderr, "usage: %s [--seconds=S] [--max-cpu-percent=P]\n", argv[0]);
            return 1;
        }
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    DataDirectory::set(STACKER_TREE_DATA_DIR);

    MainLoop loop;
    loop.setUp();
    long frames = static_cast<long>(seconds * FrameRate);
    std::vector<double> work;  // ms, one frame's runFrame()
    work.reserve(static_cast<size_t>(frames));
    long playing = 0;
    long games = 0;
    GameStates previous = StateTitleScreen;
    unsigned seed = 1;

    using Clock = std::chrono::steady_clock;
    double cpuStart = cpuSeconds();
    Clock::time_point start = Clock::now();
    // The same steps as MainLoop::run(), with the player's keys and a stopwatch around the work.
    FramePacer pacer(SDL_GetTicks());
    for (long frame = 0; frame < frames; ++frame) {
        GameStates state = loop.machine()->currentStateId();
        playing += state == StateDropPiece;
        games += state == StateInitGame && previous != StateInitGame;
        previous = state;
        play(state, frame, seed);
        Clock::time_point before = Clock::now();
        loop.runFrame();
        work.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
        Uint32 sleep = pacer.advance(SDL_GetTicks());
        if (sleep > 0) SDL_Delay(sleep);
    }
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    double cpu = cpuSeconds() - cpuStart;
    double mean = 0;
    for (double ms : work) mean += ms;
    mean /= static_cast<double>(work.size());
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);

    double cpuPercent = 100 * cpu / wall;
    std::printf(
        "frames            %ld in %.2f s (%.1f per second), %ld of them in play, %ld games\n",
        frames, wall, frames / wall, playing, games);
    std::printf("CPU               %.3f s, %.2f %% of one core (%.1f ms per second of play)\n", cpu,
                cpuPercent, 1000 * cpu / wall);
    std::printf("frame work        mean %.3f ms, median %.3f ms, 99th %.3f ms, max %.3f ms\n", mean,
                percentile(work, 0.5), percentile(work, 0.99), percentile(work, 1.0));
    std::printf("peak resident     %.1f MB\n", usage.ru_maxrss / 1024.0);
    if (maxCpuPercent >= 0 && cpuPercent > maxCpuPercent) {
        std::fprintf(stderr, "the loop used %.2f %% of a core, more than %.2f %%\n", cpuPercent,
                     maxCpuPercent);
        return 1;
    }
    return 0;
}
