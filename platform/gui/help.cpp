/*
 * Shows topics of a help file in one window that is made once and reused. A request is recorded,
 * the window is made if needed, the file is read and parsed into the topic list, and the topic
 * found is rendered as HTML. A click on a link looks its number up in that same list, so the list
 * must be filled before a page is built. Window, list and shown topic share one static record, and
 * closing the window clears the shown topic.
 */
#include "platform/gui/help.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "pagedb/run_error.h"
#include "pagedb/text_lines.h"
#include "platform/host/codepage.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/host/shown_names.h"

namespace platform {

namespace {

constexpr const char* kTopicMark = "@@";
constexpr const char* kTopicScheme = "argomento";
constexpr int kContents = 0;

std::vector<HelpRequest>& requests() {
    static std::vector<HelpRequest> r;
    return r;
}

// The help window: one for the program, made at the first request and kept (hidden by Esc or its
// close box) for the next.
struct HelpWindow {
    QPointer<QDialog> dialog;
    QTextBrowser* browser = nullptr;
    std::vector<HelpTopic> topics;
    // A copy, not a pointer into topics, so it survives the next file's list taking the old one's
    // place.
    std::optional<HelpTopic> shown;
};

HelpWindow& help_window() {
    static HelpWindow h;
    return h;
}

// A topic line: "@@ N Title"; gives the topic with an empty text.
std::optional<HelpTopic> topic_line(const std::string& line) {
    if (line.rfind(kTopicMark, 0) != 0) return std::nullopt;
    const std::string rest = line.substr(2);
    std::size_t used = 0;
    int number = 0;
    try {
        // stoi skips the blank after the mark: "@@ 12 Stampa" leaves " 12 Stampa", giving number
        // 12, used 3 and, once the blanks are stripped, the title "Stampa". A missing or
        // overflowing number throws, and the line then counts as ordinary text.
        number = std::stoi(rest, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    std::string title = rest.substr(used);
    title.erase(0, title.find_first_not_of(' '));
    return HelpTopic{number, title, ""};
}

// With duplicate numbers the first in the file wins. The pointer leads into `topics` and lasts
// only until that list changes.
const HelpTopic* find_topic(const std::vector<HelpTopic>& topics, int context) {
    for (const HelpTopic& t : topics)
        if (t.context == context) return &t;
    return nullptr;
}

// Topic 3 gives "argomento:3", whose path is the bare number that the click handler reads back.
// The title goes in last, so a "%1" inside it is not taken for a placeholder.
QString link_to(const HelpTopic& t) {
    return QString("<a href=\"%1:%2\">%3</a>").arg(kTopicScheme).arg(t.context).arg(from_cp1252(t.title).toHtmlEscaped());
}

QString page_of(const HelpTopic& topic, const std::vector<HelpTopic>& topics) {
    QString html = "<h2>" + from_cp1252(topic.title).toHtmlEscaped() + "</h2><pre>" +
                   from_cp1252(topic.text).toHtmlEscaped() + "</pre>";
    // The contents page lists the other topics in file order; any other page gets one link back,
    // and only if the file has a topic 0.
    if (topic.context == kContents) {
        html += "<h3>Argomenti</h3><ul>";
        for (const HelpTopic& t : topics)
            if (t.context != kContents) html += "<li>" + link_to(t) + "</li>";
        html += "</ul>";
    } else if (const HelpTopic* contents = find_topic(topics, kContents)) {
        html += "<p>" + link_to(*contents) + "</p>";
    }
    return html;
}

void show_topic(const HelpTopic& topic) {
    HelpWindow& h = help_window();
    h.shown = topic;
    h.browser->setHtml(page_of(topic, h.topics));
}

void make_window() {
    HelpWindow& h = help_window();
    // The QPointer turns null if the dialog is destroyed, and the next request then builds dialog
    // and browser anew.
    if (h.dialog) return;
    h.dialog = new QDialog(nullptr, Qt::Window);
    h.dialog->setObjectName("pelagrin_help");
    h.dialog->setWindowTitle("Guida di Pelagrin");
    h.dialog->setWindowIcon(QApplication::windowIcon());
    h.dialog->resize(640, 520);
    h.browser = new QTextBrowser(h.dialog);
    // The browser would otherwise try to load "argomento:3" as a document itself; anchorClicked is
    // still sent.
    h.browser->setOpenLinks(false);
    QObject::connect(h.browser, &QTextBrowser::anchorClicked, [](const QUrl& url) {
        if (url.scheme() != kTopicScheme) return;
        if (const HelpTopic* t = find_topic(help_window().topics, url.path().toInt())) show_topic(*t);
    });
    QObject::connect(h.dialog, &QDialog::finished, [] { help_window().shown.reset(); });
    auto* layout = new QVBoxLayout(h.dialog);
    layout->addWidget(h.browser);
}

// The topic of `context` in `file`: its contents when it has no such topic, a note when the file
// cannot be read.
HelpTopic topic_for(const std::string& file, int context) {
    std::string text;
    try {
        text = read_text(file);
    } catch (const pagedb::RunError&) {
        // Drops the previous file's topics, so that the note's page offers no links into them.
        help_window().topics.clear();
        return HelpTopic{context, "Guida non disponibile",
                         to_cp1252("Il file della guida " + shown_name(file) + " non si pu\u00f2 leggere.")};
    }
    help_window().topics = help_ParseTopics(text);
    const auto& topics = help_window().topics;
    // Falls back from the number asked for to topic 0, then to the first topic: context 7 in a
    // file holding only 3 and 5 shows 3. A file without a topic line is shown whole.
    if (const HelpTopic* t = find_topic(topics, context)) return *t;
    if (const HelpTopic* t = find_topic(topics, kContents)) return *t;
    return topics.empty() ? HelpTopic{context, "Guida", text} : topics.front();
}

}  // namespace

std::vector<HelpTopic> help_ParseTopics(const std::string& file_text) {
    std::vector<HelpTopic> topics;
    pagedb::for_each_line(file_text, [&](std::string_view view, std::size_t) {
        const std::string line(view);
        if (auto topic = topic_line(line)) {
            topics.push_back(*topic);
            return;
        }
        if (topics.empty()) return;  // lines before the first topic are the file's own remarks
        topics.back().text += line + "\n";
    });
    for (HelpTopic& t : topics) {
        // Blank lines at both ends go, those between stay. For a text of nothing but newlines the
        // search gives npos, and erase empties it.
        t.text.erase(0, t.text.find_first_not_of('\n'));
        while (!t.text.empty() && t.text.back() == '\n') t.text.pop_back();
    }
    return topics;
}

void vpi_ShowHelp(const std::string& file) { vpi_ShowHelpContext(file, kContents); }

void vpi_ShowHelpContext(const std::string& file, int context) {
    // Recorded before the file is read, so a request for an unreadable file is listed too.
    requests().push_back(HelpRequest{file, context});
    qInfo().noquote() << "help:" << from_cp1252(file) << "context" << context;
    make_window();
    show_topic(topic_for(file, context));
    QDialog* dialog = help_window().dialog;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

const std::vector<HelpRequest>& help_Requests() { return requests(); }

std::optional<HelpTopic> help_ShownTopic() {
    const HelpWindow& h = help_window();
    if (!h.dialog || !h.dialog->isVisible()) return std::nullopt;
    return h.shown;
}

void help_Close() {
    // reject() hides the dialog and emits finished, which clears the shown topic just as Esc does.
    if (help_window().dialog) help_window().dialog->reject();
}

}  // namespace platform
