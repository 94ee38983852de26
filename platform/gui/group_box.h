#pragma once
// The group box of dialog templates: a title at the top-left of its rectangle and an etched frame
// whose top line runs through the middle of the title, as the templates were laid out for. The
// frame only frames: clicks go through it to the controls it holds. Internal to the layer.
#include <QGroupBox>
#include <QRect>

namespace platform {

class GroupFrame : public QGroupBox {
public:
    GroupFrame(const QString& title, QWidget* parent);
    // The row of the frame's top line: half the title's height below the top of the rectangle.
    int frame_top() const;
    // Where the title stands (the text's top is the rectangle's top), clipped to the rectangle.
    QRect title_rect() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace platform
