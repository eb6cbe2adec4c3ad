#pragma once

#include "shell/Dialog.h"

namespace qm::test {

// A dialog of any template, with no behaviour of its own.
class BareDialog final : public Dialog {
public:
    BareDialog(Platform& platform, int templateId) : Dialog(platform, templateId) {}
};

}  // namespace qm::test
