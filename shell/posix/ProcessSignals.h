#pragma once

namespace qm {

// How this process meets the signals that concern its files, set once at the start of every
// program before anything is written.

// A write past the file-size limit (RLIMIT_FSIZE) fails with an error, which the program reports,
// instead of ending the program with SIGXFSZ.
void IgnoreFileSizeSignal();

}  // namespace qm
