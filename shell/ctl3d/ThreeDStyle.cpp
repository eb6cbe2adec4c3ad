// CTL3D.DLL: gives every dialog of the program the classic bevelled, three-dimensional look.
//
// The module uses the toolkit of the program that loads it but does not bring the toolkit
// along: its references to Qt are resolved against the program's own. A program without Qt,
// such as the headless player, therefore cannot load it at all, and so never loads Qt through
// it; a program with Qt but without a widget application finds that it does nothing.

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

// The classic three-dimensional colours: grey faces with white and dark grey bevels.
QPalette ThreeDPalette(const QPalette& base) {
    QPalette palette = base;
    const QColor face(0xC0, 0xC0, 0xC0);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
        palette.setColor(QPalette::Active, role, face);
        palette.setColor(QPalette::Inactive, role, face);
        palette.setColor(QPalette::Disabled, role, face);
    }
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    palette.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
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
    QApplication::setPalette(ThreeDPalette(Previous().palette));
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

// Called when the system's colours change; the toolkit follows them by itself.
__attribute__((visibility("default"))) int Ctl3dColorChange(void*) { return kDone; }

// Gives one dialog the look; every dialog already has it once the application is subclassed.
__attribute__((visibility("default"))) int Ctl3dSubclassDlgEx(void*) { return kDone; }
}
