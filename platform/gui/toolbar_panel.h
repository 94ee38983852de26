#pragma once
// A toolbar at the left or right edge of a window that is not the task window: its buttons stand
// in columns from the top, a separator leaves a small gap, and a new-row entry starts the next
// column, as the window system lays out such a toolbar. The window makes room for its side
// toolbars: left ones from its left edge, right ones at its right edge, and it grows (staying in
// its parent's area) when they would overlap or run past its foot. Internal to the layer.
#include <QWidget>
#include <vector>

namespace platform {

struct WinRec;

class ToolPanel : public QWidget {
public:
    ToolPanel(bool right, QWidget* parent);
    // A button of `action` (added to the panel's actions), a gap, a start of the next column and
    // a widget of its own (a text field).
    void add_button(QAction* action);
    void add_gap();
    void next_column();
    void add_widget(QWidget* widget);
    bool right() const { return right_; }

private:
    // Places the entries and takes the size that shows them all.
    void lay_out();
    struct Entry {
        QWidget* widget = nullptr;  // none: a gap or a column start
        bool new_column = false;
    };
    std::vector<Entry> entries_;
    bool right_;
};

// Places the side toolbars of `owner` at its edges and grows it where they need room.
void lay_out_side_bars(WinRec& owner);

}  // namespace platform
