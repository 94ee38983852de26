/*
 * Widens the columns of a Qt file dialog to fit their headers whenever it is shown. An event
 * filter waits for the dialog's own Show event, then checks each horizontal header below it.
 */
#include "platform/gui/file_dialog_headers.h"

#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>

namespace platform {

namespace {

void widen_to_headers(QHeaderView& header) {
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section)) continue;
        const int whole = header.sectionSizeHint(section);
        // A width of 90 with a hint of 120 grows to 120; 200 stays.
        if (header.sectionSize(section) < whole) header.resizeSection(section, whole);
    }
}

// Widens the dialog's header columns each time the dialog is shown.
class WholeHeadersOnShow : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent())
            for (QHeaderView* header : watched->findChildren<QHeaderView*>())
                if (header->orientation() == Qt::Horizontal) widen_to_headers(*header);
        return false;
    }
};

}  // namespace

// As parent, the dialog deletes the filter and is what eventFilter compares with.
void show_whole_headers(QFileDialog& dialog) { dialog.installEventFilter(new WholeHeadersOnShow(&dialog)); }

}  // namespace platform
