#pragma once

#include <string>
#include <string_view>

namespace qm {

// A text file written beside its target under a temporary name and moved over the target in
// one step once it is complete. Each line reaches the file as it is written, so that a crash or
// a kill keeps everything up to that point in the temporary file; an existing target stays as
// it was until Commit(). Failures throw FileError.
class StagedFile {
public:
    // Creates the temporary file, "TARGET.part-XXXXXX", in the target's directory.
    explicit StagedFile(std::string target);
    // Without a Commit() the temporary file is left where it is, holding what was written.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Writes the line and its line end.
    void WriteLine(std::string_view line);
    // Syncs and closes the file and renames it over the target.
    void Commit();

    const std::string& temporaryPath() const { return temporaryPath_; }

private:
    std::string target_;
    std::string temporaryPath_;
    int descriptor_ = -1;
};

}  // namespace qm
