// A program of its own that uses the toolkit's file dialog and colour dialog as a user would:
// it goes to another folder, picks a file there, and keeps a custom colour. Whatever the
// toolkit keeps of that for later runs, it writes when the program ends. Prints what was chosen.
// Usage: settings_probe FOLDER FILE

#include "shell/qt/QtUi.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QTimer>

#include <iostream>

namespace {

// Does `act` to the toolkit dialog of that type as soon as it is on screen.
template <typename DialogType, typename Act>
void WhenShown(Act act) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto* dialog = qobject_cast<DialogType*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            act(*dialog);
        }
    });
    poll->start(10);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    QApplication application(argc, argv);
    qm::QtUi ui;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString file = QString::fromLocal8Bit(argv[2]);

    WhenShown<QFileDialog>([folder, file](QFileDialog& dialog) {
        dialog.setDirectory(folder);
        dialog.selectFile(file);
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    const std::optional<std::string> chosen = ui.ChooseFile(qm::FileDialogRequest{});
    WhenShown<QColorDialog>([](QColorDialog& dialog) {
        QColorDialog::setCustomColor(3, QColor(12, 34, 56));
        dialog.setCurrentColor(QColor(12, 34, 56));
        dialog.accept();
    });
    const std::optional<qm::Rgb> color = ui.ChooseColor();
    std::cout << chosen.value_or("(none)") << '\n';
    if (color) std::cout << int(color->red) << ' ' << int(color->green) << ' ' << int(color->blue);
    std::cout << '\n';
    return 0;
}
