// Decoding players on Qt Multimedia: sound files, and videos whose frames go into a window's
// backing image. The player always has an audio output: where the machine has no sound device
// the output plays to nothing at the speed of the clock, so positions advance as on a desktop.
#include <QAudioOutput>
#include <QEventLoop>
#include <QIODevice>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/media/media_device.h"
#include "platform/media/player_device.h"

namespace platform {

namespace {

// Longest wait for a file to be read when it is opened.
constexpr int kLoadTimeoutMs = 5000;
// A "to" position this close to the start shows the first picture without playing.
constexpr std::int64_t kFirstFrameMs = 50;

bool settled(QMediaPlayer::MediaStatus s) {
    return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia || s == QMediaPlayer::NoMedia ||
           s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::EndOfMedia;
}

}  // namespace

PlayerDevice::PlayerDevice(const PlayerHost& host, const QString& file, bool video) : host_(host) {
    make_player(video);
    player_->setSource(QUrl::fromLocalFile(file));
}

PlayerDevice::PlayerDevice(const PlayerHost& host, std::unique_ptr<QIODevice> source) : host_(host) {
    make_player(false);
    source->open(QIODevice::ReadOnly);
    player_->setSourceDevice(source.get(), QUrl(QStringLiteral("musica.wav")));
    kept_ = std::move(source);
}

void PlayerDevice::make_player(bool video) {
    player_ = std::make_unique<QMediaPlayer>();
    output_ = std::make_unique<QAudioOutput>();
    player_->setAudioOutput(output_.get());
    if (video) {
        sink_ = std::make_unique<QVideoSink>();
        player_->setVideoSink(sink_.get());
        QObject::connect(sink_.get(), &QVideoSink::videoFrameChanged,
                         [this](const QVideoFrame& frame) { show(frame); });
    }
    QObject::connect(player_.get(), &QMediaPlayer::positionChanged, [this](qint64 pos) {
        if (to_ && pos >= *to_) {
            to_.reset();
            player_->pause();
        }
    });
}

PlayerDevice::~PlayerDevice() {
    QObject::disconnect(player_.get(), nullptr, nullptr, nullptr);
    if (sink_) QObject::disconnect(sink_.get(), nullptr, nullptr, nullptr);
    player_->stop();
    // The media is unloaded while the player is whole: destroyed with it, Qt's GStreamer player
    // takes its decoder's pads away during its own destruction and their signal can reach the
    // half-destroyed player (a crash seen now and then when a played MIDI sequence was closed).
    player_->setSource(QUrl());
    player_.reset();  // before the sink and the output it draws on
}

bool PlayerDevice::load() {
    if (!settled(player_->mediaStatus())) {
        // "open" is one blocking call: Qt's events run so that the player can read the file, but
        // the program's handlers wait until it returns.
        const HostPause pause(host_);
        QEventLoop loop;
        QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus s) {
            if (settled(s)) loop.quit();
        });
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(kLoadTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return player_->error() == QMediaPlayer::NoError && player_->mediaStatus() != QMediaPlayer::InvalidMedia &&
           settled(player_->mediaStatus());
}

void PlayerDevice::play(std::optional<std::int64_t> from, std::optional<std::int64_t> to) {
    stopped_ = false;
    const std::int64_t start = from.value_or(position() >= length() ? 0 : position());
    if (from || start != position()) player_->setPosition(start);
    if (to && *to <= start + kFirstFrameMs) {
        player_->pause();  // shows the picture at the start and holds there
        return;
    }
    to_ = to;
    player_->play();
}

void PlayerDevice::pause() {
    to_.reset();
    stopped_ = false;
    player_->pause();
}

void PlayerDevice::resume() {
    if (player_->playbackState() == QMediaPlayer::PausedState && !stopped_) player_->play();
}

void PlayerDevice::stop() {
    to_.reset();
    player_->pause();
    stopped_ = true;
}

void PlayerDevice::seek(std::int64_t ms) {
    stop();
    player_->setPosition(ms);
}

std::int64_t PlayerDevice::position() const {
    if (player_->mediaStatus() == QMediaPlayer::EndOfMedia) return length();
    return player_->position();
}

std::int64_t PlayerDevice::length() const { return player_->duration(); }

std::string PlayerDevice::mode() const {
    if (stopped_) return "stopped";
    switch (player_->playbackState()) {
        case QMediaPlayer::PlayingState: return "playing";
        case QMediaPlayer::PausedState: return "paused";
        default: return "stopped";
    }
}

void PlayerDevice::set_window(Window w) {
    window_ = w;
    if (sink_ && sink_->videoFrame().isValid()) show(sink_->videoFrame());
}

void PlayerDevice::show(const QVideoFrame& frame) {
    if (!window_ || !frame.isValid()) return;
    const QImage picture = frame.toImage();
    if (!picture.isNull()) host_.show_picture(window_, picture);
}

}  // namespace platform
