// Generates the placeholder asset folder of the game: every picture, sprite, font, sound and song the
// game reads from ./app/native/assets/. The same program always writes the same bytes.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "Families.h"
#include "TextPainter.h"

using namespace AssetGen;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    if (!TextPainter::get().ok()) {
        std::fprintf(stderr, "assetgen: %s\n", TextPainter::get().error().c_str());
        return 1;
    }
    AssetFolder folder(argv[1]);
    if (folder.prepare()) {
        // The families write separate files, so they run side by side; each output is the same
        // whatever the order.
        std::vector<std::function<void()>> jobs = {[&] { writeMusic(folder); }, [&] { writeFonts(folder); },
                                                   [&] { writeSounds(folder); }, [&] { writeImages(folder); }};
        for (const Tour* tour : {&worldTour(), &usaTour()})
            for (auto family : {writeBird, writeWorld, writeShop, writeHud, writeMenus, writeDialogs, writeScreens})
                jobs.push_back([&folder, tour, family] { family(folder, *tour); });
        std::atomic<size_t> next{0};
        std::vector<std::thread> workers;
        unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        for (unsigned i = 0; i < threads; ++i)
            workers.emplace_back([&] {
                for (size_t job; (job = next++) < jobs.size();) jobs[job]();
            });
        for (std::thread& worker : workers) worker.join();
    }
    for (const std::string& p : folder.problems()) std::fprintf(stderr, "assetgen: %s\n", p.c_str());
    if (!folder.problems().empty()) return 1;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: %d files in %s (%.1f s)\n", folder.fileCount(), argv[1], seconds);
    return 0;
}
