// A small program for the platform tests of the multimedia devices on a machine set up by its
// environment (GStreamer's plugins hidden, for one): drive C: is the folder given, which holds
// "tono.wav" (a wave of 1 s), "brano.mid" and "filmato.avi". It opens each, and a recording, and
// plays the wave as a short sound, printing one line for each: the command, its result code and,
// for a device that opened, its length; then each file the unheard notice was told, and "fine".
#include <iostream>
#include <string>

#include "platform/host/drives.h"
#include "platform/media/mci.h"

namespace {

void open_and_tell(const std::string& command, const std::string& alias) {
    const int code = platform::mciSendStringA(command);
    std::string length;
    if (code == 0) platform::mciSendStringA("status " + alias + " length", &length, 200);
    std::cout << command << ": " << code << (code == 0 ? " " + length : "") << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    platform::set_drive_root('C', QString::fromLocal8Bit(argv[1]));
    std::string told;
    platform::media_SetUnheardNotice([&](const std::string& file) { told += " " + file; });
    open_and_tell("open c:\\tono.wav type waveaudio alias sound", "sound");
    open_and_tell("open c:\\brano.mid type sequencer alias bello", "bello");
    open_and_tell("open c:\\filmato.avi type AVIVideo alias movie1", "movie1");
    open_and_tell("open new type waveaudio alias tuosound", "tuosound");
    std::cout << "sndPlaySoundA: " << platform::sndPlaySoundA("c:\\tono.wav", platform::SND_ASYNC) << std::endl;
    std::cout << "non udibili:" << told << std::endl;
    platform::mciSendStringA("close all");
    platform::sndPlaySoundA("", 0);
    std::cout << "fine" << std::endl;
    return 0;
}
