#pragma once
// The temporary files of a whole-file write. A write puts the new content in ".NAME.~HEX" beside
// the file NAME (HEX: one to eight lower-case hexadecimal digits, a random number) and renames it
// to NAME when it is complete. A write that was killed before its rename leaves that file behind.
#include <QString>
#include <cstdint>

namespace platform {

// The temporary name of a write of the file `target_name` (a host file name without folder).
QString write_temporary_name(const QString& target_name, std::uint32_t random);

// Whether `entry` (a file name without folder) is a temporary name of a write of `target_name`.
bool is_write_temporary_of(const QString& entry, const QString& target_name);

// Removes the temporary files of writes of `target_name` found in the host folder `folder`. Best
// effort: a folder that cannot be read and a file that cannot be removed stay as they are.
void remove_write_leftovers_in(const QString& folder, const QString& target_name);

}  // namespace platform
