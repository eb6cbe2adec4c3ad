#pragma once

#include "shell/Dialog.h"

#include <string>

namespace qm {

// Where the homepage and its images ended up.
class SummaryDialog final : public Dialog {
public:
    explicit SummaryDialog(Platform& platform);

    std::string pictureLocation;     // static text 1015
    std::string htmlLocation;        // static text 1014
    std::string backgroundLocation;  // static text 1016

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
};

}  // namespace qm
