#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#if ORVANTA_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

#include "Engine/Device/Screen.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/PngWriter.h"
#include "Player/Extensions.h"
#include "Player/SceneQueries.h"
#include "Player/ScriptRunner.h"

namespace {

using namespace OrvantaGames::Brimwald::Player;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// What the window test plays (content under the project's Assets/): the scene it starts on,
// the button it clicks, and the
// transcript line (its end) that shows the click took the game where the button leads.
struct WindowPlay {
    const char* scene;
    const char* button;
    // Seen before the click: the scene is ready for it.
    const char* ready;
    // Seen after the click.
    const char* opened;
    // The click changes what the screen shows (a screen that only asks a simulated service
    // for something shows nothing new).
    bool screenChanges;
};

// The sample game's title and its start button, where the project has them; otherwise the
// advertising test scene and its interstitial button.
const WindowPlay Plays[] = {
    {"game", "Start", "window GameWindow TitleScreen", "window GameWindow GameScreen", true},
    {"advertising", "InterstitialButton", "module AdvertisingSceneModule Execute", "ad show Interstitial", false},
};

std::optional<fs::path> OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path candidate = fs::path(folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// A child process: its arguments, extra environment and where its output goes.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& log,
          int keepFd = -1) {
        // Everything the child needs is made before the fork: after it only calls that are safe
        // in a copy of a process with other threads run.
        std::vector<std::string> environment = env;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const std::string name = entry.substr(0, entry.find('='));
            bool replaced = false;
            for (const auto& mine : env) replaced = replaced || mine.rfind(name + "=", 0) == 0;
            if (!replaced) environment.push_back(entry);
        }
        std::vector<char*> envp;
        for (auto& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> argStrings = args;
        std::vector<char*> argv;
        for (auto& a : argStrings) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string logPath = log.string();
        _pid = ::fork();
        if (_pid != 0) return;
        // The player reads its content from Assets/ under the project folder.
        if (::chdir(ORVANTA_SOURCE_DIR) != 0) ::_exit(126);
        const int out = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        for (int fd = 3; fd < 256; ++fd) {
            if (fd != keepFd) ::close(fd);
        }
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ~Child() { Stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Running() {
        if (_pid <= 0 || _exited) return false;
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            _exited = true;
            _status = status;
        }
        return !_exited;
    }
    // Asks it to end (SIGTERM), waits up to the timeout, then kills it. The exit status, or -1
    // when it had to be killed.
    int Stop(std::chrono::seconds timeout = std::chrono::seconds(10)) {
        if (_pid <= 0) return -1;
        if (Running()) {
            ::kill(_pid, SIGTERM);
            const auto until = Clock::now() + timeout;
            while (Running() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (Running()) {
                ::kill(_pid, SIGKILL);
                ::waitpid(_pid, &_status, 0);
                _exited = true;
                _status = -1;
            }
        }
        const int status = _status == -1 ? -1 : (WIFEXITED(_status) ? WEXITSTATUS(_status) : 128 + WTERMSIG(_status));
        _pid = -1;
        return status;
    }

private:
    pid_t _pid = -1;
    bool _exited = false;
    int _status = 0;
};

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        ::pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class F>
bool WaitFor(F done, std::chrono::seconds timeout) {
    const auto until = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// Plays a scene headless until its button has been shown for a second (20 s at most),
// noting where it is.
class ButtonFinder final : public FrameDriver {
public:
    explicit ButtonFinder(const char* button) : _button(button) {}
    bool BeforeFrame() override { return _shown < 60 && ++_frames < 1200; }
    void AfterFrame() override {
        point.reset();
        if (auto object = FindSceneObject(_button)) point = UiTapPoint(*object);
        _shown = point ? _shown + 1 : 0;
        screenWidth = Engine::Screen::Width();
        screenHeight = Engine::Screen::Height();
    }
    std::optional<Engine::Vector2> point;
    int screenWidth = 0;
    int screenHeight = 0;

private:
    const char* _button;
    int _frames = 0;
    int _shown = 0;
};

#if ORVANTA_HAVE_X11
// The whole X screen as a picture (first row at the bottom, as the renderer's frames).
Engine::FrameBuffer Screenshot(const std::string& display) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return {};
    const Window root = DefaultRootWindow(x);
    XWindowAttributes attributes{};
    XGetWindowAttributes(x, root, &attributes);
    Engine::FrameBuffer picture;
    if (XImage* image = XGetImage(x, root, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap)) {
        picture = Engine::FrameBuffer(attributes.width, attributes.height);
        for (int y = 0; y < attributes.height; ++y) {
            for (int x0 = 0; x0 < attributes.width; ++x0) {
                const unsigned long p = XGetPixel(image, x0, y);
                picture.SetPixel(x0, attributes.height - 1 - y,
                                 Engine::Color(((p >> 16) & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f,
                                               (p & 0xff) / 255.0f, 1.0f));
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(x);
    return picture;
}
#endif

// The share of pixels that differ between two pictures of the same size, and the share lit.
double Differing(const Engine::FrameBuffer& a, const Engine::FrameBuffer& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.Width() == 0) return 1.0;
    long differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const auto p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.05f) ++differing;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(a.Width()) * a.Height());
}

double Lit(const Engine::FrameBuffer& a) {
    long lit = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const auto p = a.GetPixel(x, y);
            if (p.r + p.g + p.b > 0.05f) ++lit;
        }
    }
    return a.Width() == 0 ? 0.0 : static_cast<double>(lit) / (static_cast<double>(a.Width()) * a.Height());
}

// The player in a real window on a virtual X screen: a click that xdotool sends through the
// X server reaches the button and takes the game where it leads, as the transcript and the
// screen show.
TEST(Window, AClickThroughTheXServerReachesTheButton) {
#if !BRIMWALD_HAS_SDL
    GTEST_SKIP() << "this build has no window (SDL2 was not found)";
#elif !ORVANTA_HAVE_X11
    GTEST_SKIP() << "no X11 client library to take the screenshot with (libx11-dev)";
#else
    const auto xvfb = OnPath("Xvfb");
    const auto xdotool = OnPath("xdotool");
    if (!xvfb || !xdotool) GTEST_SKIP() << "Xvfb or xdotool is missing (scripts/setup installs xvfb and xdotool)";

    // Where the button is on the game's screen, from a headless run of the same scene.
    const WindowPlay* chosen = nullptr;
    std::optional<ButtonFinder> finder;
    for (const auto& play : Plays) {
        if (!fs::is_regular_file(fs::path(ORVANTA_SOURCE_DIR "/Assets/Scenes") / (std::string(play.scene) + ".json"))) {
            continue;
        }
        RunOptions headless;
        headless.contentFolder = ORVANTA_SOURCE_DIR "/Assets";
        headless.firstScene = play.scene;
        finder.emplace(play.button);
        ScriptRunner runner(headless);
        AddGameExtensions(runner);
        runner.Drive(*finder);
        if (finder->point) {
            chosen = &play;
            break;
        }
    }
    ASSERT_TRUE(chosen) << "no scene of the project shows a button to click";
    const WindowPlay& target = *chosen;
    std::printf("window test: scene %s, button %s\n", target.scene, target.button);

    const fs::path out = fs::temp_directory_path() / ("brimwald-window-" + std::to_string(::getpid()));
    fs::remove_all(out);
    fs::create_directories(out / "save");

    // The X server tells its display number on a pipe once it takes clients.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    Child server({xvfb->string(), "-displayfd", std::to_string(ready[1]), "-screen", "0", "540x960x24", "-nolisten",
                  "tcp"},
                 {}, out / "xvfb.log", ready[1]);
    ::close(ready[1]);
    std::string number;
    char c = 0;
    while (::read(ready[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    ::close(ready[0]);
    ASSERT_FALSE(number.empty()) << ReadFile(out / "xvfb.log");
    const std::string display = ":" + number;

    const fs::path transcript = out / "transcript.txt";
    Child player({BRIMWALD_PROGRAM, "--data", (out / "save").string(), "--transcript", transcript.string(), "--scene",
                  target.scene},
                 // Under the sanitizers the display and sound libraries keep allocations until the
                 // process ends; the player's own code is leak-checked by the headless tests.
                 {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"},
                 out / "player.log");
    const std::string xdo = "DISPLAY=" + display + " " + xdotool->string();
    std::string window;
    ASSERT_TRUE(WaitFor(
        [&] {
            window = Output(xdo + " search --name Brimwald 2>/dev/null | head -n 1");
            return !window.empty() || !player.Running();
        },
        std::chrono::seconds(30)))
        << "no window appeared";
    ASSERT_TRUE(player.Running()) << ReadFile(out / "player.log");
    ASSERT_TRUE(WaitFor([&] { return ReadFile(transcript).find(target.ready) != std::string::npos; },
                        std::chrono::seconds(60)))
        << ReadFile(transcript) << ReadFile(out / "player.log");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto before = Screenshot(display);
    Engine::PngWriter::Write(before, out / "before.png");
    EXPECT_GT(Lit(before), 0.2) << "the window shows the game";

    // The window's size, and the frame scaled to fit it as the player does.
    std::stringstream geometry(Output(xdo + " getwindowgeometry --shell " + window));
    int width = 0, height = 0;
    for (std::string line; std::getline(geometry, line);) {
        if (line.rfind("WIDTH=", 0) == 0) width = std::stoi(line.substr(6));
        if (line.rfind("HEIGHT=", 0) == 0) height = std::stoi(line.substr(7));
    }
    ASSERT_GT(width, 0);
    const double scale = std::min(static_cast<double>(width) / finder->screenWidth,
                                  static_cast<double>(height) / finder->screenHeight);
    const double left = (width - finder->screenWidth * scale) / 2;
    const double top = (height - finder->screenHeight * scale) / 2;
    const int x = static_cast<int>(std::lround(left + finder->point->x * scale));
    const int y = static_cast<int>(std::lround(top + (finder->screenHeight - finder->point->y) * scale));
    const std::string click = xdo + " mousemove --window " + window + " " + std::to_string(x) + " " +
                              std::to_string(y) + " sleep 0.2 mousedown 1 sleep 0.1 mouseup 1";
    // A button that is still fading in may let a click pass: tries 3 s apart for up to 90 s,
    // as a loaded machine (or a sanitizer build) draws the title's animation slowly.
    bool opened = false;
    for (int attempt = 0; attempt < 30 && !opened && player.Running(); ++attempt) {
        ASSERT_EQ(std::system(click.c_str()), 0) << click;
        opened = WaitFor([&] { return ReadFile(transcript).find(target.opened) != std::string::npos; },
                         std::chrono::seconds(3));
    }
    EXPECT_TRUE(opened) << ReadFile(transcript);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const auto after = Screenshot(display);
    Engine::PngWriter::Write(after, out / "after.png");
    EXPECT_GT(Lit(after), 0.2) << "the window still shows the game";
    if (target.screenChanges) {
        EXPECT_GT(Differing(before, after), 0.05) << "the screen changed after the click (see " << out << ")";
    }

    EXPECT_EQ(player.Stop(), 0) << ReadFile(out / "player.log");
    server.Stop();
    if (!HasFailure() && !std::getenv("BRIMWALD_KEEP_WINDOW_TEST")) fs::remove_all(out);
#endif
}

}  // namespace
