#pragma once
// The toolbars of the authoring program as plain data: the start toolbar of the task window,
// the project toolbar, the toolbars of the drawing and diagram tool windows and of the
// objects tool window. Each button names its command and three bitmap resources.
#include <string>
#include <string_view>
#include <vector>

namespace resources {

struct ToolbarItem {
    enum class Kind { Button, Separator, NewRow };
    Kind kind = Kind::Button;
    int command = 0;
    int released = 0;  // bitmap resources, 20 x 20 pixels, 24 bits
    int pressed = 0;
    int disabled = 0;
    // "tooltip;help text": the part before the first ';' is the tooltip (none when empty),
    // the part after it the text of the help line while the pointer is over the button.
    std::string text;
};

enum class ToolbarSide { Top, Bottom, Left, Right };

struct ToolbarDesc {
    std::string name;   // the name of the operation that creates the toolbar
    ToolbarSide side;
    int colour;         // background, a Windows colour value (red in the low byte)
    std::vector<ToolbarItem> items;
};

// The toolbar made by the operation of this name ("tb_project_toolbar1_Create" makes
// "tb_project_toolbar1"), or nullptr.
const ToolbarDesc* toolbar_resource(std::string_view name);

const std::vector<ToolbarDesc>& all_toolbars();

// The tooltip and the help text of a button text.
std::string_view toolbar_tooltip(std::string_view text);
std::string_view toolbar_help_text(std::string_view text);

// Every bitmap resource that some toolbar names, ascending, each once.
std::vector<int> toolbar_bitmap_ids();

}  // namespace resources
