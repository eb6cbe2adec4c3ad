#include "writer/HomepageWriter.h"

#include "resources/ResourceIds.h"
#include "shell/FileError.h"
#include "shell/Strings.h"
#include "shell/TextRules.h"
#include "shell/Ui.h"
#include "wizard/CompletePage.h"
#include "wizard/HomepageWizard.h"
#include "writer/OutputStream.h"

#include <new>
#include <string>

namespace qm {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Writes the whole page as a new version of the file, which takes the old one's place only once
// it is complete. Throws FileError or std::bad_alloc.
void WriteHomepageFile(HomepageWizard& wizard) {
    File& output = wizard.output();
    output.CreateReplacement(wizard.platform().os, wizard.completePage().outputFile);
    OutputStream stream(output);
    HomepageWriter(wizard, stream).WriteDocument();
    stream.Flush();
    output.Close();
}

// Throws away what was written so far, so that a file of that name stays as it was, and warns
// the user.
int AbandonHomepage(HomepageWizard& wizard) {
    wizard.output().Abort();
    wizard.platform().ui.MessageBox(LoadString(IDS_WRITE_ERROR),
                                    LoadString(IDS_WRITE_ERROR_CAPTION), BoxIcon::Warning,
                                    BoxButtons::Ok);
    return 1;
}

}  // namespace

int WriteHomepage(HomepageWizard& wizard) {
    try {
        WriteHomepageFile(wizard);
        return 0;
    } catch (const FileError&) {
        return AbandonHomepage(wizard);
    } catch (const std::bad_alloc&) {
        return AbandonHomepage(wizard);
    }
}

HomepageWriter::HomepageWriter(const HomepageWizard& wizard, OutputStream& stream)
    : wizard_(wizard), stream_(stream) {}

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
    stream_.Write(PageText(text));
    if (lineEnd == LineEnd::CrLf) stream_.Write(kLineEnd);
}

void HomepageWriter::WriteSuggestion(std::string_view text) {
    WriteLine("", LineEnd::CrLf);
    WriteLine("<!-- ** " + std::string(text) + " ** -->", LineEnd::CrLf);
}

}  // namespace qm
