#pragma once
// Finding the files that pages name. Pages keep the full names their author chose; when the files
// were moved to another drive or folder, `tentativi` looks for them under the other drive letters
// and in the program folder's resource folders. `camb_dir` makes a file's folder current, so that
// a bare name found by nothing else is opened there; `camb_dir_scelta` does so for a file chosen in
// a dialog, except in the program's own folders.
#include <optional>
#include <string>
#include <vector>

namespace shell {

// Makes an existing file writable before it is written (clears its read-only attribute); a
// missing file is left alone. Where the medium refuses the change the attribute stays and nothing
// is raised: the write that follows tells its own failure.
void se_temporanea(const std::string& file);

// One name that `eccomi` may try, and what its existence test does with a run-time error.
struct Candidate {
    enum class Test {
        trapped,   // an error counts as not found and the search goes on
        raised,    // an error reaches the caller of `tentativi`
        untested,  // the last resort: given back without a test
    };
    std::string name;
    Test test;
};

// The part of `name` after its last backslash, slash or colon ("E:\corsi\foto.bmp" gives "foto.bmp").
std::string bare_name(const std::string& name);

// The part of `name` up to and including its last backslash, slash or colon; empty when none.
std::string folder_part(const std::string& name);

// How a program searches drives and folders for a missing file: the authoring program tries its
// own drive first and the four resource folders; the reader skips its own drive and also looks in
// its cache folder.
struct DriveSearch {
    bool own_drive_first = true;
    bool cache_folder = false;
};

// The names `eccomi` tries for `name` and `rest` (the name without its first character), in their
// order. A name of the form "X:..." is first tried on the program's own drive, then on the drives
// d c b e f g h i l m n o p q r s t u v z j k y w x, each letter put in place of its first character
// (trapped tries). Every name is then tried by its bare name in the program folder's "sfondi",
// "pulsanti", "clipart" and "toolbar" folders (raised tries). The last entry is the bare name.
// A name with no drive letter gets no drive tries: replacing the first character of a relative
// name ("foto.bmp" as "doto.bmp") would find unrelated files. `search` can leave out the own
// drive and add the "cache" folder after the others.
std::vector<Candidate> eccomi_candidates(const std::string& name, const std::string& rest,
                                         const DriveSearch& search = {});

// The first candidate of `name` and `rest` that exists, else the bare name. Never fails; a run-time
// error of a resource-folder try is raised to the caller.
std::string eccomi(const std::string& name, const std::string& rest, const DriveSearch& search = {});

// `tentativi` on the disk with the drive search `search`: the empty name for the empty name,
// `name` itself when it exists, else what `eccomi` finds; nothing when the existence test of
// `name` raises.
std::optional<std::string> cerca_su_disco(const std::string& name, const DriveSearch& search);

// The name to open for `name`: the empty name for the empty name, `name` itself when it exists,
// else what `eccomi` finds. Nothing when the existence test of `name` itself raises a run-time
// error (trapped, so the caller goes on with its next alternative). This is the program's
// operation (`shell/program_operations.h`); `shared::tentativi` is the authoring program's.
std::optional<std::string> tentativi(const std::string& name);
namespace shared {
std::optional<std::string> tentativi(const std::string& name);
}  // namespace shared

// Whether an object whose file is stored as `stored` is the one the page registered with the file
// name `registered`. The builders register pictures, buttons and videos under the name `tentativi`
// found, which is not always the stored one ("albero.bmp" found in the clip-art folder): the
// names are the same, or the search turns the stored one into the registered one or into another
// name of the same file (a bare name found in the current folder). A search that raises a
// run-time error matches nothing.
bool nome_registrato(const std::string& stored, const std::string& registered);

// Makes the folder of the file `file` the current folder of its drive and, when it names a drive
// ("X:..."), that drive the current drive. A bare name changes nothing. A run-time error of the
// change (missing folder, drive not ready) is raised to the caller's trap, and the current drive
// and folders stay as they were.
void camb_dir(const std::string& file);

// `name` made absolute on the current drive and the current folder of its drive, its letter case
// kept (a record names its file as it was written); nothing for a name the host cannot take.
std::optional<std::string> full_name(const std::string& name);

// True when `folder` (a Windows name, with or without its closing backslash) is the program folder
// or lies in one of its resource folders ("sfondi", "pulsanti", "clipart", "toolbar"): the
// program's own folders, whose ready-made pictures, buttons and sounds it offers and only reads.
// A folder that does not exist is none of them. Raises as `camb_dir` does for a name the host
// cannot reach.
bool cartella_del_programma(const std::string& folder);

// `camb_dir` for a file the author chose in a dialog (a picture, a sound, a video, a linked page,
// a file to write, a folder of pictures given with its closing backslash): its folder becomes the
// current one, so that the author's next choices and relative names start there, unless it is
// one of the program's own folders (`cartella_del_programma`). A ready-made picture or sound
// then leaves the current folder where the author works, and the pages made next ("Nuova
// pagina", "Apri la pagina", the wizards) are written there, never into the program folder.
// Pages opened, followed or saved as keep `camb_dir`: their folder is the author's.
void camb_dir_scelta(const std::string& file);

}  // namespace shell
