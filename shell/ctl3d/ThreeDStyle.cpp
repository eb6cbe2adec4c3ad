// CTL3D.DLL: gives every dialog of the program the classic bevelled, three-dimensional look.
//
// The module uses the toolkit of the program that loads it but does not bring the toolkit
// along: its references to Qt are resolved against the program's own. A program without Qt,
// such as the headless player, therefore cannot load it at all, and so never loads Qt through
// it; a program with Qt but without a widget application finds that it does nothing.

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

namespace {

constexpr int kDone = 1;
constexpr int kNothingDone = 0;

// The look the application had before it was registered, to give back at unregistering.
QString& PreviousStyleName() {
    static QString name;
    return name;
}

QApplication* WidgetApplication() { return qobject_cast<QApplication*>(QCoreApplication::instance()); }

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int Ctl3dRegister(void*) {
    QApplication* application = WidgetApplication();
    if (application == nullptr) return kNothingDone;
    PreviousStyleName() = QApplication::style()->name();
    return kDone;
}

__attribute__((visibility("default"))) int Ctl3dAutoSubclass(void*) {
    if (WidgetApplication() == nullptr) return kNothingDone;
    QStyle* bevelled = QStyleFactory::create(QStringLiteral("Windows"));
    if (bevelled == nullptr) return kNothingDone;
    QApplication::setStyle(bevelled);
    return kDone;
}

__attribute__((visibility("default"))) int Ctl3dUnregister(void*) {
    if (WidgetApplication() == nullptr || PreviousStyleName().isEmpty()) return kNothingDone;
    if (QStyle* previous = QStyleFactory::create(PreviousStyleName())) {
        QApplication::setStyle(previous);
    }
    PreviousStyleName().clear();
    return kDone;
}

// Called when the system's colours change; the toolkit follows them by itself.
__attribute__((visibility("default"))) int Ctl3dColorChange(void*) { return kDone; }

// Gives one dialog the look; every dialog already has it once the application is subclassed.
__attribute__((visibility("default"))) int Ctl3dSubclassDlgEx(void*) { return kDone; }
}
