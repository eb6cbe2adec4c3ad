#pragma once

#include "shell/Dialog.h"

namespace qm {

// Read-only tips on writing the Internet mail address of three online services.
class AddressTipsDialog final : public Dialog {
public:
    AddressTipsDialog(Platform& platform, const Dialog& owner);

protected:
    bool OnInitDialog() override;
};

}  // namespace qm
