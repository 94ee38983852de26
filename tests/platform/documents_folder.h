#pragma once
// A desktop of a test's own: HOME and XDG_CONFIG_HOME name a temporary folder whose
// user-dirs.dirs makes "Documenti" in it the documents folder, as an Italian desktop does. The
// folder itself is made only when asked, and user-dirs.dirs may name no documents folder at all
// (XDG_DOCUMENTS_DIR absent), so that desktops without one can be tried too. The variables are
// put back with the object.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace test_support {

// How the desktop has its documents folder: made, named in user-dirs.dirs but not made, or not
// named there at all.
enum class Documents { made, missing, unnamed };

class DocumentsFolder {
public:
    explicit DocumentsFolder(Documents documents = Documents::made)
        : home_(save("HOME")), config_(save("XDG_CONFIG_HOME")) {
        QDir(root_.path()).mkpath(".config");
        QFile dirs(root_.filePath(".config/user-dirs.dirs"));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write(documents == Documents::unnamed ? "XDG_MUSIC_DIR=\"$HOME/Musica\"\n"
                                                       : "XDG_DOCUMENTS_DIR=\"$HOME/Documenti\"\n");
        if (documents == Documents::made) QDir(root_.path()).mkpath("Documenti");
        qputenv("HOME", QFile::encodeName(root_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root_.filePath(".config")));
    }
    ~DocumentsFolder() {
        restore("HOME", home_);
        restore("XDG_CONFIG_HOME", config_);
    }
    DocumentsFolder(const DocumentsFolder&) = delete;
    DocumentsFolder& operator=(const DocumentsFolder&) = delete;

    QString path() const { return root_.filePath("Documenti"); }
    // The home folder (HOME).
    QString home() const { return root_.path(); }
    // The file of the n-th print made in the folder.
    QString print(int n) const { return path() + "/stampa_" + QString::number(n) + ".pdf"; }
    QByteArray read(int n) const {
        QFile f(print(n));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    static std::optional<QByteArray> save(const char* name) {
        if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
        return qgetenv(name);
    }
    static void restore(const char* name, const std::optional<QByteArray>& value) {
        if (value) qputenv(name, *value);
        else qunsetenv(name);
    }

    QTemporaryDir root_;
    std::optional<QByteArray> home_;
    std::optional<QByteArray> config_;
};

}  // namespace test_support
