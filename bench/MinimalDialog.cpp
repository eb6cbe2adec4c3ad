// The floor that the program's speed is measured against: a minimal Qt 6 Widgets program that
// shows one dialog and ends.
//   quillmaker-bench-floor            shows a dialog with a text and a button, then ends
//   quillmaker-bench-floor --items N  shows a dialog with a list and adds N items to it one by
//                                     one, letting the list show each, then ends. The list is
//                                     made for speed, with uniform item sizes.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>
#include <string>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int items = -1;
    if (argc == 3 && std::strcmp(argv[1], "--items") == 0) items = std::stoi(argv[2]);

    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Welcome"), &dialog));
    QListWidget* list = nullptr;
    if (items >= 0) {
        list = new QListWidget(&dialog);
        list->setUniformItemSizes(true);
        layout->addWidget(list);
    }
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &dialog));
    dialog.show();
    QCoreApplication::processEvents();
    for (int item = 0; item < items; ++item) {
        list->addItem(QStringLiteral("item %1").arg(item));
        QCoreApplication::processEvents();
    }
    return 0;
}
