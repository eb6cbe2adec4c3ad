#pragma once

// The program's dialogs as a run shows them: with the build's 3D-controls module loaded from
// beside the program, as the program loads it, over a fake user interface and a disk in memory.
// The test target defines QUILLMAKER_PROGRAM_DIR, the folder of the built program.

#include "shell/Platform.h"
#include "shell/ThreeDControls.h"
#include "shell/posix/PosixOs.h"
#include "support/FakeUi.h"
#include "support/MemoryOs.h"

#include <gtest/gtest.h>

namespace qm::test {

class DialogsWithThreeDLook : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(threeD.Load3dControls(programOs, &instance)); }
    void TearDown() override { threeD.Unload3dControls(&instance); }

    FakeUi ui;
    MemoryOs os;
    Platform platform{ui, os};
    PosixOs programOs{{QUILLMAKER_PROGRAM_DIR}};
    ThreeDControls threeD;
    int instance = 0;
};

}  // namespace qm::test
