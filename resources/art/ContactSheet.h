#pragma once

#include <QImage>

#include <vector>

namespace qm::art {

// Lays pictures out in rows on the grey of a dialog, so that a set can be judged as a whole.
QImage ComposeContactSheet(const std::vector<QImage>& pictures, int scale);

}  // namespace qm::art
