#pragma once
// The general picture decoder (ImageMagick) as the layer calls it: it runs in a worker process of
// its own (pelagrin-decoder, decoder_process.h), started at the first picture that needs it and
// kept for the next ones. The program hands it a picture's bytes and gets its pixels back, or
// nothing; it waits no longer than a read's bound, and a worker that passes the bound, crashes,
// ends or answers out of turn is ended: its picture is unreadable, the next picture gets a new
// worker. So is a worker grown past kDecoderResidentBytes, once its picture is read, and one whose
// folder holds more than kDecoderFolderBytes. Internal to the layer.
#include <sys/types.h>

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <string>

#include "platform/decoder/magick_limits.h"

namespace platform {

// The most resident memory a worker keeps between two pictures: one past it after a read (what a
// coder leaked) is ended, and the next picture gets a new worker, never paying for an earlier
// picture's leak at the worker's address-space limit. A read's own memory is handed back when it
// ends.
inline constexpr std::uint64_t kDecoderResidentBytes = std::uint64_t(256) << 20;

// The most disk space the files of a worker's private folder may take: a worker past it (a coder
// filling the disk) is ended and its folder removed, its folder looked at every 100 ms of a read
// and after a read when 100 ms have passed since it was last looked at. The worker also writes no file of more than 128 MB, the largest picture
// file (kPictureFileBytes) that a coder may copy there.
inline constexpr std::uint64_t kDecoderFolderBytes = std::uint64_t(256) << 20;

// The first picture in `bytes` read by the decoder's coder `coder` ("PCX") and by no other: the
// coder is not guessed from the bytes. Format_RGB32, or Format_ARGB32 when the picture has
// transparent parts. A null image when the coder refuses the bytes, is not one of the coders the
// decoder keeps, the picture passes the bounds in force, the coder produced no pixel or not all of
// them, or the read (with the start of a worker, when one is needed) takes longer than `seconds`
// or the bound in force.
QImage decode_in_worker(const QByteArray& bytes, const QByteArray& coder, double seconds);

// The bounds the decoder keeps, as its worker states them (starting one when none runs); all zero
// when no worker can be started. For tests and benchmarks, as the three calls below.
MagickLimits decoder_limits();

// The worker running now: its process id (0 when none runs) and its private folder.
pid_t decoder_worker_pid();
std::string decoder_worker_folder();

// Ends the worker running now, if any: the next picture starts a new one.
void end_decoder_worker();

}  // namespace platform
