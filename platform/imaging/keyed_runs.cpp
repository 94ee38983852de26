#include "platform/imaging/keyed_runs.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

// Runs pay when a row holds few of them: on average at least this many pixels of the picture
// for each run, or the picture's pixels are tested one by one as before.
constexpr std::int64_t kPixelsPerRun = 16;
// The most pictures whose runs are kept, and the most bytes their runs take; the least recently
// painted go first.
constexpr std::size_t kMostPictures = 256;
constexpr std::size_t kMostBytes = std::size_t(16) << 20;

struct RunsEntry {
    std::unique_ptr<KeyedRuns> runs;  // null when the picture's runs do not pay
    std::uint64_t used = 0;
};

std::size_t runs_bytes(const KeyedRuns* runs) {
    return runs ? runs->first.size() * sizeof(int) + runs->runs.size() * sizeof(PixelRun) : 0;
}

struct RunsKey {
    qint64 picture;
    QRgb key;
    bool operator==(const RunsKey&) const = default;
};
struct RunsKeyHash {
    std::size_t operator()(const RunsKey& k) const {
        return std::hash<qint64>()(k.picture) ^ (std::size_t(k.key) * 0x9E3779B97F4A7C15ull);
    }
};

struct RunsStore {
    std::unordered_map<RunsKey, RunsEntry, RunsKeyHash> entries;
    std::size_t bytes = 0;
    std::uint64_t clock = 0;
};
RunsStore& runs_store() {
    static RunsStore k;
    return k;
}

// The picture's runs, or null when there are more than its pixels over kPixelsPerRun, or more
// than the bound of all pictures' runs.
std::unique_ptr<KeyedRuns> find_runs(const QImage& picture, QRgb key) {
    auto found = std::make_unique<KeyedRuns>();
    const int width = picture.width(), height = picture.height();
    const std::int64_t most = std::min<std::int64_t>(std::int64_t(width) * height / kPixelsPerRun,
                                                     std::int64_t(kMostBytes / sizeof(PixelRun)));
    found->first.reserve(std::size_t(height) + 1);
    for (int y = 0; y < height; ++y) {
        found->first.push_back(int(found->runs.size()));
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < width;) {
            while (x < width && (row[x] & 0xFFFFFFu) == key) ++x;
            const int from = x;
            while (x < width && (row[x] & 0xFFFFFFu) != key) ++x;
            if (from == x) continue;
            if (std::int64_t(found->runs.size()) >= most) return nullptr;
            found->runs.push_back({from, x});
        }
    }
    found->first.push_back(int(found->runs.size()));
    return found;
}

// Makes room for one more picture whose runs take `bytes`.
void make_room(RunsStore& k, std::size_t bytes) {
    while (!k.entries.empty() && (k.entries.size() >= kMostPictures || k.bytes + bytes > kMostBytes)) {
        const auto earlier = [](const auto& a, const auto& b) { return a.second.used < b.second.used; };
        const auto oldest = std::min_element(k.entries.begin(), k.entries.end(), earlier);
        k.bytes -= runs_bytes(oldest->second.runs.get());
        k.entries.erase(oldest);
    }
}

}  // namespace

const KeyedRuns* keyed_runs(const QImage& picture, QRgb key) {
    if (picture.isNull() || picture.depth() != 32) return nullptr;
    RunsStore& k = runs_store();
    const RunsKey at{picture.cacheKey(), key & 0xFFFFFFu};
    auto it = k.entries.find(at);
    if (it == k.entries.end()) {
        std::unique_ptr<KeyedRuns> runs = find_runs(picture, at.key);
        make_room(k, runs_bytes(runs.get()));
        k.bytes += runs_bytes(runs.get());
        it = k.entries.emplace(at, RunsEntry{std::move(runs), 0}).first;
    }
    it->second.used = ++k.clock;
    return it->second.runs.get();
}

}  // namespace platform
