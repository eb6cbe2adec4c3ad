#pragma once

#include "shell/Dialog.h"

#include <vector>

namespace qm::test {

// A dialog of any template that only records the controls whose click reached it.
class ClickRecordingDialog final : public Dialog {
public:
    ClickRecordingDialog(Platform& platform, int templateId) : Dialog(platform, templateId) {}

    std::vector<int> clicks;

protected:
    bool OnCommand(int controlId, Notification notification) override {
        if (notification == Notification::Clicked) clicks.push_back(controlId);
        return true;
    }
};

}  // namespace qm::test
