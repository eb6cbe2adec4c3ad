// CTL3D.DLL: gives every dialog of the program the classic bevelled, three-dimensional look.
//
// The module uses the toolkit of the program that loads it but does not bring the toolkit
// along: its references to Qt are resolved against the program's own. A program without Qt,
// such as the headless player, therefore cannot load it at all, and so never loads Qt through
// it; a program with Qt but without a widget application finds that it does nothing.

#include "shell/ctl3d/ClassicPalette.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

constexpr int kDone = 1;
constexpr int kNothingDone = 0;

// The look the application had before it was registered, to give back at unregistering.
struct PreviousLook {
    QString styleName;
    QPalette palette;
};

PreviousLook& Previous() {
    static PreviousLook look;
    return look;
}

QApplication* WidgetApplication() {
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int Ctl3dRegister(void*) {
    QApplication* application = WidgetApplication();
    if (application == nullptr) return kNothingDone;
    Previous() = PreviousLook{QApplication::style()->name(), QApplication::palette()};
    return kDone;
}

__attribute__((visibility("default"))) int Ctl3dAutoSubclass(void*) {
    if (WidgetApplication() == nullptr) return kNothingDone;
    QStyle* bevelled = QStyleFactory::create(QStringLiteral("Windows"));
    if (bevelled == nullptr) return kNothingDone;
    QApplication::setStyle(bevelled);
    QApplication::setPalette(qm::ctl3d::ClassicPalette());
    return kDone;
}

__attribute__((visibility("default"))) int Ctl3dUnregister(void*) {
    PreviousLook& previous = Previous();
    if (WidgetApplication() == nullptr || previous.styleName.isEmpty()) return kNothingDone;
    if (QStyle* style = QStyleFactory::create(previous.styleName)) QApplication::setStyle(style);
    QApplication::setPalette(previous.palette);
    previous = PreviousLook{};
    return kDone;
}

// Called when the system's colours change. The classic colours stand whole on their own, so they
// stay as they are.
__attribute__((visibility("default"))) int Ctl3dColorChange(void*) { return kDone; }

// Gives one dialog the look; every dialog already has it once the application is subclassed.
__attribute__((visibility("default"))) int Ctl3dSubclassDlgEx(void*) { return kDone; }
}
