#pragma once

namespace qm {

class Ui;
class Os;

// The two services every part of the program reaches the machine through: the user interface
// (dialogs, message boxes, the common dialogs, the message loop) and the operating system
// (files, current directory, path rules, libraries). Each back end supplies both.
struct Platform {
    Ui& ui;
    Os& os;
};

}  // namespace qm
