#include "platform/gui/desktop_modals.h"

#include <QColorDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/gui/file_dialog_headers.h"
#include "platform/gui/font_choice.h"
#include "platform/gui/italian_font_dialog.h"
#include "platform/gui/surface.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"
#include "platform/host/paths.h"
#include "platform/host/shown_names.h"

namespace platform {

namespace {

QString q(const std::string& s) { return from_cp1252(s); }

ModalAnswer ask(const ModalRequest& r) {
    QMessageBox box(QMessageBox::Question, q(r.title), q(r.text));
    std::vector<QAbstractButton*> buttons;
    for (const std::string& b : r.items) buttons.push_back(box.addButton(q(b), QMessageBox::AcceptRole));
    if (!buttons.empty()) box.setEscapeButton(buttons.back());
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return answer_button(int(i));
    return answer_cancel();
}

// Where the dialog starts: a folder given as the start becomes the dialog's folder; a file name is
// proposed by its bare name in its own folder; both are given as Windows names and shown as the
// host's.
void start_at(QFileDialog& d, const std::string& initial) {
    if (initial.empty()) return;
    const QFileInfo start(shown_name(initial));
    if (start.isDir()) {
        d.setDirectory(start.absoluteFilePath());
        return;
    }
    if (initial.find('\\') != std::string::npos && start.dir().exists()) d.setDirectory(start.dir());
    d.selectFile(start.fileName());
}

ModalAnswer file_name(const ModalRequest& r) {
    QStringList filters;
    for (const FileFilter& f : r.filters) filters << q(f.name) + " (" + q(f.pattern).replace(';', ' ') + ")";
    // The dialog starts in the program's current folder and answers with Windows names, the
    // form in which the program keeps every file name.
    QFileDialog d(nullptr, q(r.title), to_host_path(current_folder()), filters.join(";;"));
    d.setAcceptMode(r.flags & 1 ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(r.flags & 2 ? QFileDialog::ExistingFiles : (r.flags & 1 ? QFileDialog::AnyFile : QFileDialog::ExistingFile));
    d.setOption(QFileDialog::DontConfirmOverwrite);  // the layer asks itself
    show_whole_headers(d);
    start_at(d, r.initial);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return answer_cancel();
    ModalAnswer a = answer_text(to_windows_name(d.selectedFiles().front()));
    a.index = int(filters.indexOf(d.selectedNameFilter()));
    a.files.clear();
    for (const QString& f : d.selectedFiles()) a.files.push_back(to_windows_name(f));
    return a;
}

// The folder dialog starts in the folder it is given (a Windows name, shown as the host's; the
// current folder when none is given) and answers with the Windows name of the folder chosen, its
// names as the user typed them.
ModalAnswer folder(const ModalRequest& r) {
    const QFileInfo start(shown_name(r.initial.empty() ? current_folder() : r.initial));
    QFileDialog d(nullptr, q(r.title), start.isDir() ? start.absoluteFilePath() : start.absolutePath());
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    show_whole_headers(d);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return answer_cancel();
    const QString chosen = d.selectedFiles().front();
    return answer_text(typed_path(chosen).value_or(to_cp1252(chosen)));
}

ModalAnswer list(const ModalRequest& r) {
    QStringList items;
    for (const std::string& s : r.items) items << q(s);
    bool ok = false;
    const QString chosen = QInputDialog::getItem(nullptr, q(r.title), q(r.text), items, r.selected, false, &ok);
    if (!ok) return answer_cancel();
    return answer_button(int(items.indexOf(chosen)));
}

// Qt's font dialog, its style names in Italian too, open on the record's face, style and size. Its
// answer is the record with what the user changed in the dialog; cancelled, the record as it came.
ModalAnswer font(const ModalRequest& r) {
    QFontDialog d(font_dialog_start(r.font));
    d.setOption(QFontDialog::DontUseNativeDialog);
    d.setWindowTitle(q(r.title));
    show_italian_style_names(d);
    const QFont opened = d.currentFont();
    const bool ok = d.exec() == QDialog::Accepted;
    ModalAnswer a = ok ? answer_button(0) : answer_cancel();
    a.font = ok ? font_dialog_answer(r.font, opened, d.selectedFont()) : r.font;
    return a;
}

ModalAnswer run_dialog(const ModalRequest& r) {
    WinRec* rec = win_find(r.dialog);
    if (!rec || !rec->frame) return answer_cancel();
    QEventLoop loop;
    rec->modal_loop = &loop;
    rec->frame->setWindowModality(Qt::ApplicationModal);
    rec->frame->show();
    if (win_find(r.dialog)) loop.exec();
    return answer_button(0);
}

class DesktopModals : public ModalProvider {
public:
    ModalAnswer run(const ModalRequest& r) override {
        bool ok = false;
        switch (r.kind) {
        case ModalKind::note: QMessageBox::information(nullptr, q(r.title), message_text(r.text)); return answer_button(0);
        case ModalKind::error:
            QMessageBox::critical(nullptr, q(r.title), message_text(r.text));
            return answer_button(0);
        case ModalKind::ask: return ask(r);
        case ModalKind::file_name: return file_name(r);
        case ModalKind::string: {
            const QString s = QInputDialog::getText(nullptr, q(r.title), q(r.text), QLineEdit::Normal, q(r.initial), &ok);
            return ok ? answer_text(to_cp1252(s)) : answer_cancel();
        }
        case ModalKind::colour: {
            const QColor c = QColorDialog::getColor(to_qcolor(r.colour), nullptr, q(r.title));
            ModalAnswer a = c.isValid() ? answer_button(0) : answer_cancel();
            a.colour = from_qcolor(c);
            return a;
        }
        case ModalKind::font: return font(r);
        case ModalKind::list: return list(r);
        case ModalKind::folder: return folder(r);
        case ModalKind::dialog: return run_dialog(r);
        case ModalKind::print_setup:
            QMessageBox::information(nullptr, q(r.title), "Stampa su file PDF");
            return answer_button(0);
        }
        return answer_cancel();
    }
};

}  // namespace

QString message_text(const std::string& text) {
    const QString plain = q(text);
    QString out;
    out.reserve(plain.size() + plain.size() / 4);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain[i];
        out += c;
        const bool run_goes_on = i + 1 < plain.size() && !plain[i + 1].isSpace() && !c.isSpace();
        if (run_goes_on && !c.isLetterOrNumber()) out += QChar(0x2060);  // WORD JOINER
    }
    return out;
}

std::shared_ptr<ModalProvider> make_desktop_modals() { return std::make_shared<DesktopModals>(); }

}  // namespace platform
