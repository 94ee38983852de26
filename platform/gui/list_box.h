#pragma once
// The list box of dialog templates, telling the dialog of the user's choice as the window system's
// list box does: a press on an entry is a choice, also a press on the entry already chosen (a
// dialog that opens with an entry chosen waits for that press to take it), and it is told once the
// press has moved the highlight there, so that what the dialog does on the choice (a picker it
// opens, a field it fills) stands behind a list that shows the entry taken. A drag with the button
// held tells each entry it reaches the same way. Keys and the program's own selections are told as
// the chosen entry changes; a choice moved by a key is told with that key's code, so that a dialog
// may let the keys browse a list whose choice by the mouse opens something. Internal to the layer.
#include <QListWidget>
#include <functional>

namespace platform {

class ListBox : public QListWidget {
public:
    // `chosen` gets the code of the key that moved the choice, 0 for the mouse or the program.
    ListBox(QWidget* parent, std::function<void(int key)> chosen);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Runs the mouse's handling with the choice's news held back; true when it changed the choice.
    bool holding_back(const std::function<void()>& handling);

    std::function<void(int key)> chosen_;
    int key_ = 0;  // the key being handled
    bool holding_ = false;
    bool changed_ = false;
};

}  // namespace platform
