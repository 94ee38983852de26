#include "platform/imaging/decoder_client.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <mutex>

#include "platform/decoder/decoder_protocol.h"
#include "platform/imaging/decoder_process.h"
#include "platform/imaging/picture_limits.h"

namespace platform {

namespace {

// The worker, ended with the program: killed, reaped, its folder removed.
struct Worker {
    std::mutex mutex;
    DecoderProcess process;
};

Worker& worker() {
    static Worker w;
    return w;
}

DecoderDeadline deadline_after(double seconds) {
    const double bounded = std::clamp(seconds, 0.0, kPictureSeconds);
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(bounded));
}

double seconds_until(DecoderDeadline deadline) {
    return std::max(0.0, std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count());
}

// Whether the worker has kept its bounds: its resident memory (what a coder leaked) and its
// folder's files (what a coder wrote).
bool within_bounds(DecoderProcess& process) {
    return process.resident_bytes() <= kDecoderResidentBytes && process.folder_within_bound();
}

// A worker ready for a request: the one running, or a new one when none runs or it has ended
// between two pictures (the thread that started it gone, which ends it too).
bool running(DecoderProcess& process, DecoderDeadline deadline) {
    if (process.ended_by_itself()) process.end();
    return process.running() || (process.startable() && process.start(deadline));
}

// The reply's picture, when its size is within the worker's bounds: no more is allocated for it.
bool within(const DecodeReply& reply, const MagickLimits& limits) {
    return reply.width > 0 && reply.height > 0 && reply.width <= limits.width && reply.height <= limits.height &&
           std::int64_t(reply.width) * reply.height <= limits.pixels;
}

// The reply to a request sent; false when it is none the protocol allows, or comes too late.
bool receive_picture(DecoderProcess& process, DecoderDeadline deadline, QImage& image) {
    DecodeReply reply;
    if (!process.receive(&reply, sizeof reply, deadline) || reply.read > 1 || reply.alpha > 1) return false;
    if (!reply.read) return reply.width == 0 && reply.height == 0;
    if (!within(reply, process.limits())) return false;
    QImage read(int(reply.width), int(reply.height), reply.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (read.isNull() || read.bytesPerLine() != qsizetype(reply.width) * 4 ||
        !process.receive(read.bits(), std::size_t(read.sizeInBytes()), deadline))
        return false;
    image = read;
    return true;
}

// One request and its reply; false when the worker has to be ended.
bool request(DecoderProcess& process, const QByteArray& bytes, const QByteArray& coder, DecoderDeadline deadline,
             QImage& image) {
    DecodeRequest request;
    // The worker's own clock stops what a coder's progress reports let it stop, once the program
    // has stopped waiting.
    request.seconds = seconds_until(deadline);
    request.size = std::uint64_t(bytes.size());
    request.coder_bytes = std::uint32_t(coder.size());
    return process.send(&request, sizeof request, deadline) && process.send(coder.constData(), coder.size(), deadline) &&
           process.send(bytes.constData(), std::size_t(bytes.size()), deadline) &&
           receive_picture(process, deadline, image);
}

}  // namespace

QImage decode_in_worker(const QByteArray& bytes, const QByteArray& coder, double seconds) {
    if (bytes.isEmpty() || bytes.size() > kPictureFileBytes || coder.isEmpty() || coder.size() > qsizetype(kCoderNameBytes))
        return {};
    Worker& w = worker();
    const std::lock_guard<std::mutex> lock(w.mutex);
    const DecoderDeadline deadline = deadline_after(seconds);
    if (!running(w.process, deadline)) return {};
    QImage image;
    if (!request(w.process, bytes, coder, deadline, image) || !within_bounds(w.process)) w.process.end();
    return image;
}

MagickLimits decoder_limits() {
    Worker& w = worker();
    const std::lock_guard<std::mutex> lock(w.mutex);
    const bool started = running(w.process, deadline_after(kPictureSeconds));
    return started ? w.process.limits() : MagickLimits{};
}

pid_t decoder_worker_pid() {
    Worker& w = worker();
    const std::lock_guard<std::mutex> lock(w.mutex);
    return w.process.pid();
}

std::string decoder_worker_folder() {
    Worker& w = worker();
    const std::lock_guard<std::mutex> lock(w.mutex);
    return w.process.folder();
}

void end_decoder_worker() {
    Worker& w = worker();
    const std::lock_guard<std::mutex> lock(w.mutex);
    w.process.end();
}

}  // namespace platform
