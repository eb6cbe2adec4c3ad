#pragma once

#include "shell/Dialog.h"

#include <string>

namespace qm {

// Asks for the text of one bullet item. OK is enabled only while the text is not empty.
class BulletTextDialog final : public Dialog {
public:
    BulletTextDialog(Platform& platform, const Dialog& owner);

    std::string bulletText;  // multi-line edit 1023

protected:
    bool OnCommand(int controlId, Notification notification) override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void OnTextChanged();
};

}  // namespace qm
