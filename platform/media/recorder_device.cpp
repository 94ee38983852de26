// "open new type waveaudio": a recording from the default audio input (Qt Multimedia), kept in
// a temporary wave file that "play" plays back and "save" copies.
#include <QAudioDevice>
#include <QAudioInput>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "platform/media/mci.h"
#include "platform/media/media_device.h"
#include "platform/media/player_device.h"

namespace platform {

namespace {

constexpr int kFinishTimeoutMs = 3000;

// Recording and playback share one file. While player_ is set it answers for position, length and
// mode, and otherwise the recorder does; play makes it from the finished file, and record and
// erase drop it. Methods that need the whole file call finish first.
class RecorderDevice : public MediaDevice {
public:
    explicit RecorderDevice(const PlayerHost& host) : host_(host) {
        session_.setAudioInput(&input_);
        session_.setRecorder(&recorder_);
        QMediaFormat format(QMediaFormat::Wave);
        format.setAudioCodec(QMediaFormat::AudioCodec::Wave);
        recorder_.setMediaFormat(format);
        recorder_.setOutputLocation(QUrl::fromLocalFile(file()));
    }
    ~RecorderDevice() override { finish(); }

    void play(std::optional<std::int64_t> from, std::optional<std::int64_t> to) override {
        finish();
        // The player is made after finish has ended the recording, and kept for later calls. When
        // it cannot load, play does nothing and the next play tries again.
        if (!player_ && QFile::exists(file())) {
            player_ = std::make_unique<PlayerDevice>(host_, file(), false);
            if (!player_->load()) player_.reset();
        }
        if (player_) player_->play(from, to);
    }
    void pause() override { if (player_) player_->pause(); }
    void resume() override { if (player_) player_->resume(); }
    void stop() override {
        finish();
        if (player_) player_->stop();
    }
    void seek(std::int64_t ms) override {
        finish();
        if (player_) player_->seek(ms);
    }
    std::int64_t position() const override { return player_ ? player_->position() : recorder_.duration(); }
    std::int64_t length() const override { return player_ ? player_->length() : recorder_.duration(); }
    std::string mode() const override {
        if (recorder_.recorderState() == QMediaRecorder::RecordingState) return "recording";
        return player_ ? player_->mode() : "stopped";
    }
    int record() override {
        // The player holds the earlier take; dropping it makes the next play load the new file and
        // lets position and length follow the recorder.
        player_.reset();
        recorder_.record();
        return recorder_.error() == QMediaRecorder::NoError ? 0 : MCIERR_HARDWARE;
    }
    int erase() override {
        finish();
        player_.reset();
        QFile::remove(file());
        return 0;
    }
    int save(const QString& target) override {
        finish();
        // QFile::copy does not overwrite, so an existing target has to go first.
        QFile::remove(target);
        return QFile::copy(file(), target) ? 0 : MCIERR_FILE_NOT_SAVED;
    }

private:
    QString file() const { return dir_.filePath(QStringLiteral("tuosound.wav")); }
    // Ends a recording in progress and waits until its file is written.
    void finish() {
        // A paused recording is ended too, as just the stopped state returns early.
        if (recorder_.recorderState() == QMediaRecorder::StoppedState) return;
        const HostPause pause(host_);  // a blocking call: the program's handlers wait
        QEventLoop loop;
        QObject::connect(&recorder_, &QMediaRecorder::recorderStateChanged, &loop, [&](QMediaRecorder::RecorderState s) {
            if (s == QMediaRecorder::StoppedState) loop.quit();
        });
        // The connection and this timer are set up before stop, so no state change is missed and
        // the wait is bounded at about three seconds.
        QTimer::singleShot(kFinishTimeoutMs, &loop, &QEventLoop::quit);
        recorder_.stop();
        // stop may reach the stopped state before it returns. A quit sent before exec has no
        // effect, so entering the loop then would sit out the whole timeout.
        if (recorder_.recorderState() != QMediaRecorder::StoppedState) loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    const PlayerHost& host_;
    // Declared before the recorder and the player, so it is destroyed after them and the directory
    // goes once both are gone.
    QTemporaryDir dir_;
    QMediaCaptureSession session_;
    QAudioInput input_;
    QMediaRecorder recorder_;
    std::unique_ptr<PlayerDevice> player_;
};

}  // namespace

std::unique_ptr<MediaDevice> open_recorder_device(const PlayerHost& host) {
    if (QMediaDevices::audioInputs().isEmpty()) return nullptr;
    return std::make_unique<RecorderDevice>(host);
}

}  // namespace platform
