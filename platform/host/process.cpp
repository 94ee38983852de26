/*
 * Turns a program name and its Windows-1252 arguments into host form and launches a detached
 * process through Qt.
 */
#include "platform/host/process.h"

#include "platform/host/codepage.h"
#include "platform/host/files.h"
#include "platform/host/host_errors.h"
#include "platform/host/host_lookup.h"
#include "platform/host/paths.h"

#include <QProcess>
#include <QStringList>

namespace platform {
namespace {

// The host program: a mapped Windows name, or a bare name left for the PATH search.
QString host_program(const std::string& program) {
    const bool has_folder = program.find_first_of("\\/:") != std::string::npos;
    // An existing bare name gains its folder here, so "player" in the current folder runs ahead of
    // one on the PATH.
    if (has_folder || file_exists(program)) return to_host_path(program);
    return from_cp1252(program);
}

}  // namespace

void start_program(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList args;
    for (const std::string& argument : arguments) args.append(from_cp1252(argument));
    const QString host = host_program(program);
    const QString folder = to_host_path(current_folder());
    // An empty working folder makes QProcess use this process's own, so a current folder that has
    // vanished does not stop the start.
    const QString working = host_kind(folder) == HostKind::folder ? folder : QString();
    if (!QProcess::startDetached(host, args, working))
        raise_error(kErrFileNotFound, "cannot start", host);
}

}  // namespace platform
