#pragma once
// The decoding player of sound and video files (Qt Multimedia), in the players' module.
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "platform/media/media_device.h"
#include "platform/media/player_module.h"

class QAudioOutput;
class QIODevice;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

namespace platform {

class PlayerDevice : public MediaDevice {
public:
    PlayerDevice(const PlayerHost& host, const QString& file, bool video);
    // A sound read from `source` (a wave file's bytes), which the player keeps.
    PlayerDevice(const PlayerHost& host, std::unique_ptr<QIODevice> source);
    ~PlayerDevice() override;
    // Waits until the file is read; false when it cannot be decoded.
    bool load();

    void play(std::optional<std::int64_t> from, std::optional<std::int64_t> to) override;
    void pause() override;
    void resume() override;
    void stop() override;
    void seek(std::int64_t ms) override;
    std::int64_t position() const override;
    std::int64_t length() const override;
    std::string mode() const override;
    void set_window(Window w) override;

private:
    void make_player(bool video);
    void show(const QVideoFrame& frame);

    const PlayerHost& host_;
    std::unique_ptr<QObject> kept_;  // the source it reads, destroyed after the player
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QVideoSink> sink_;
    Window window_;
    std::optional<std::int64_t> to_;
    bool stopped_ = false;  // "stop" and "seek" hold the device without being a pause
};

// A new recording from the default audio input (recorder_device.cpp); nothing when there is none.
std::unique_ptr<MediaDevice> open_recorder_device(const PlayerHost& host);

}  // namespace platform
