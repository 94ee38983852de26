#pragma once
// Host lookups that also tell what they found, from the lookup's own test where it made one: an
// existence test or a read of a name spelt as on the host then tests the path once, not twice.
#include <optional>
#include <string>

#include "platform/host/host_lookup.h"
#include "platform/host/paths.h"

namespace platform {

struct KindedLookup {
    HostLookup found;
    // What the path is, when the lookup found its last name by testing it, or found a name on
    // the way missing (a name found by reading its folder is not tested).
    std::optional<HostKind> kind;
};

// lookup_host, with the kind of the path when its test told it.
KindedLookup lookup_host_kinded(const QString& root, const QStringList& parts);
// find_on_host, with the kind.
KindedLookup find_on_host_kinded(const WindowsPath& path);
// The lookup to_host_path takes its path from (with the same errors), with the kind.
KindedLookup host_lookup_of(const std::string& name);
// What the found path is: the kind the lookup told, else tested.
HostKind host_kind(const KindedLookup& lookup);

}  // namespace platform
