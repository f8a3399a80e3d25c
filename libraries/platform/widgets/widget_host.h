/*
 * Declares a host that shows the core's beeps, messages, Yes/No questions and text prompts as Qt
 * dialogs over the active window, while everything else comes from EventLoopHost.
 */
#pragma once
// The host of a windowed program: message and input boxes are windows.

#include "platform/qt/event_loop_host.h"

class WidgetHost : public EventLoopHost {
public:
    void beep() override;
    void messageBox(const std::string& text) override;
    void titledMessageBox(const std::string& text, const std::string& title) override;
    void criticalMessageBox(const std::string& text, const std::string& title) override;
    bool yesNoBox(const std::string& text, const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
};
