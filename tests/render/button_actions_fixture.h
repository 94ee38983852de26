#pragma once
// A reader's page window over the picture-page fixture, with what the button state actions reach
// outside the window recorded: the sounds asked of the wave player and the action strings handed
// to the action interpreter (which answers `interpreter_answer`, or with `forward_actions` runs
// them with the interpreter the program had). Button pictures go into the
// program folder's pulsanti folder.
#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "shell/media_calls.h"
#include "shell/mode_switch.h"
#include "tests/render/picture_page_fixture.h"

namespace render_test {

class ButtonActionsTest : public PicturePageTest {
protected:
    void SetUp() override {
        PicturePageTest::SetUp();
        set_mode("zureduv");
        shell::set_media_sink([this](const std::string& call, const std::string& argument) {
            if (call == "sndPlaySoundA") sounds.push_back(argument);
        });
        saved_interpreter = shell::mode_switch_services().azione_ipertestuale;
        shell::mode_switch_services().azione_ipertestuale = [this](Window w, const std::string& action) {
            actions.push_back(action);
            return forward_actions ? saved_interpreter(w, action) : interpreter_answer;
        };
    }

    void TearDown() override {
        shell::mode_switch_services().azione_ipertestuale = std::move(saved_interpreter);
        shell::set_media_sink(nullptr);
        PicturePageTest::TearDown();
    }

    // A page window cleared to yellow, a colour no look of these tests paints.
    Window yellow_window() {
        const Window w = page_window();
        platform::win_Clear(w, kYellow);
        return w;
    }

    // Saves the image as C:\Corsi\pulsanti\<name> and gives that Windows name.
    std::string save_button(const QImage& image, const std::string& name) {
        make_folder("c/Corsi/pulsanti");
        EXPECT_TRUE(image.save(host(QString::fromStdString("c/Corsi/pulsanti/" + name)), "BMP"));
        return "C:\\Corsi\\pulsanti\\" + name;
    }

    static QImage filled(int width, int height, Colour c) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(qt_rgb(c));
        return image;
    }

    std::vector<std::string> sounds;
    std::vector<std::string> actions;
    bool interpreter_answer = true;
    bool forward_actions = false;

private:
    std::function<bool(Window, const std::string&)> saved_interpreter;
};

}  // namespace render_test
