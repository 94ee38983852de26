#pragma once
// Loads, before the worker is confined, what the decoder would otherwise open at its first use of
// each kept coder: the coder's module and the libraries it links, the configuration files the
// coders read, and the messages of the decoder's errors.
namespace platform {

void warm_up_coders();

}  // namespace platform
