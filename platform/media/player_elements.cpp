// The look-up of the GStreamer elements under Qt Multimedia's players, through GStreamer's own
// library (taken at run time: its headers are not needed to build the program).
#include "platform/media/player_elements.h"

#include <dlfcn.h>

#include <QByteArray>

namespace platform {

namespace {

constexpr const char* kGstreamerLibrary = "libgstreamer-1.0.so.0";

// The elements Qt's GStreamer backend makes a player of: its stream selectors and decoders, the
// source of a sound read from memory, the audio output's chain and sink, and the video output's.
constexpr const char* kPlayerElements[] = {
    "input-selector", "queue",  "tee",          "fakesink",      "uridecodebin", "decodebin",    "appsrc",
    "audioconvert",   "volume", "audioresample", "autoaudiosink", "videoconvert", "videoscale"};

// GStreamer's calls, with the C types of their arguments.
using InitCheck = int (*)(int* argc, char*** argv, void** error);
using FactoryFind = void* (*)(const char* name);
using ObjectUnref = void (*)(void* object);

// Qt's choice of backend: GStreamer unless the environment names another one.
bool gstreamer_backend() {
    const QByteArray named = qgetenv("QT_MEDIA_BACKEND");
    return named.isEmpty() || named == "gstreamer";
}

bool look_up() {
    if (!gstreamer_backend()) return true;
    // The library stays loaded until the program ends, as Qt's backend keeps it.
    void* library = dlopen(kGstreamerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) return true;
    const auto init = reinterpret_cast<InitCheck>(dlsym(library, "gst_init_check"));
    const auto find = reinterpret_cast<FactoryFind>(dlsym(library, "gst_element_factory_find"));
    const auto unref = reinterpret_cast<ObjectUnref>(dlsym(library, "gst_object_unref"));
    // GStreamer initialises once; Qt's own initialisation later finds it done.
    if (!init || !find || !unref || !init(nullptr, nullptr, nullptr)) return false;
    for (const char* name : kPlayerElements) {
        void* factory = find(name);
        if (!factory) return false;
        unref(factory);
    }
    return true;
}

}  // namespace

bool player_elements_present() {
    static const bool present = look_up();
    return present;
}

}  // namespace platform
