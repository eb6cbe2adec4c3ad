#include "writer/HomepageWriter.h"

#include "resources/ResourceIds.h"
#include "shell/File.h"
#include "shell/FileError.h"
#include "shell/Platform.h"
#include "shell/Strings.h"
#include "shell/TextRules.h"
#include "shell/Ui.h"
#include "writer/OutputStream.h"

#include <new>
#include <string>

namespace qm {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Writes the whole page as a new version of the file, which takes the old one's place only once
// it is complete. Throws FileError or std::bad_alloc.
void WriteHomepageFile(const HomepageAnswers& answers, File& output, Os& os) {
    output.CreateReplacement(os, answers.complete.outputFile);
    OutputStream stream(output);
    HomepageWriter(answers, stream).WriteDocument();
    stream.Flush();
    output.Close();
}

// Throws away what was written so far, so that a file of that name stays as it was, and warns
// the user. The page is not written.
bool AbandonHomepage(File& output, Ui& ui) {
    output.Abort();
    ui.MessageBox(LoadString(IDS_WRITE_ERROR), LoadString(IDS_WRITE_ERROR_CAPTION),
                  BoxIcon::Warning, BoxButtons::Ok);
    return false;
}

}  // namespace

bool WriteHomepage(const HomepageAnswers& answers, File& output, Platform& platform) {
    try {
        WriteHomepageFile(answers, output, platform.os);
        return true;
    } catch (const FileError&) {
        return AbandonHomepage(output, platform.ui);
    } catch (const std::bad_alloc&) {
        return AbandonHomepage(output, platform.ui);
    }
}

HomepageWriter::HomepageWriter(const HomepageAnswers& answers, OutputStream& stream)
    : answers_(answers), stream_(stream) {}

void HomepageWriter::WriteDocument() {
    WriteHeader();
    WritePicture();
    WriteParagraph();
    WriteBulletList();
    WriteLinks();
    WriteEmailLink();
    WriteFooter();
}

void HomepageWriter::WriteLine(std::string_view text, LineEnd lineEnd) {
    WriteLine({text}, lineEnd);
}

void HomepageWriter::WriteLine(std::initializer_list<std::string_view> pieces, LineEnd lineEnd) {
    line_.clear();
    for (const std::string_view piece : pieces) AppendPageText(line_, piece);
    if (lineEnd == LineEnd::CrLf) line_ += kLineEnd;
    stream_.Write(line_);
}

void HomepageWriter::WriteSuggestion(std::string_view text) {
    WriteLine("", LineEnd::CrLf);
    WriteLine({"<!-- ** ", text, " ** -->"}, LineEnd::CrLf);
}

}  // namespace qm
