#include "shell/qt/QtDialogWindow.h"

#include "resources/ResourceIds.h"
#include "shell/DialogLayout.h"
#include "shell/EditLimit.h"
#include "shell/EnterKey.h"
#include "shell/TextRules.h"
#include "shell/UserActionObserver.h"
#include "shell/qt/AccessibleNames.h"
#include "shell/qt/ArrowKeyFilter.h"
#include "shell/qt/DialogFonts.h"
#include "shell/qt/DialogUnits.h"
#include "shell/qt/ElidingLabel.h"
#include "shell/qt/MultiLineText.h"
#include "shell/qt/PictureButtonWidget.h"
#include "shell/qt/QtText.h"

#include <QButtonGroup>
#include <QByteArray>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <map>
#include <stdexcept>
#include <utility>

namespace qm {

namespace {

// Icons are drawn at their own size, whatever their place in the template.
constexpr int kIconSide = 32;

// What a list box shows of an item: one line, whatever the item holds.
QString ShownItemText(const QString& text) {
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

// A static text that the program fills in (it has an ID) and that is one line high, such as the
// summary's paths.
bool IsFilledInLine(const ControlTemplate& layout) {
    constexpr int kLineHeight = 8;
    return layout.id != -1 && layout.rect.height <= kLineHeight;
}

}  // namespace

QtDialogWindow::QtDialogWindow(Dialog& dialog, QWidget* owner, DialogFonts& fonts)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      DialogCore(dialog) {
    setWindowTitle(ToWidgetText(dialogTemplate().caption));
    setFont(fonts.FontOf(dialogTemplate()));
    Build(fonts);
}

void QtDialogWindow::Build(DialogFonts& fonts) {
    const BaseUnits units = fonts.BaseUnitsOf(font());
    const DialogTemplate& layouts = dialogTemplate();
    setFixedSize(ToPixels(DialogRect{0, 0, layouts.width, layouts.height}, units).size());
    for (const ControlTemplate& layout : layouts.controls) {
        QWidget* widget = MakeWidget(layout);
        widget->setGeometry(ToPixels(layout.rect, units));
        widget->setEnabled(!layout.Has(style::Disabled));
        controls_.push_back(Control{&layout, widget, HeldText(layout.text)});
    }
    // Frames stand behind what they frame.
    for (const Control& control : controls_) {
        if (control.layout->kind == ControlKind::GroupBox) control.widget->lower();
    }
    GroupRadioButtons();
    ChainTabOrder();
    NameControls();
    RouteArrowKeys();
    RouteEnterKey();
}

struct QtDialogWindow::WidgetMakers {
    // Makes the widget of a control in `window`; `text` is the template's text of it.
    using Maker = QWidget* (*)(QtDialogWindow& window, const ControlTemplate& layout,
                               const QString& text);
    struct ForKind {
        ControlKind kind;
        Maker make;
    };

    static QWidget* PushButton(QtDialogWindow& window, const ControlTemplate& layout,
                               const QString& text) {
        auto* button = new QPushButton(text, &window);
        button->setDefault(layout.Has(style::Default));
        window.NotifyClicks(button, layout.id);
        return button;
    }

    static QWidget* PictureButton(QtDialogWindow& window, const ControlTemplate& layout,
                                  const QString& text) {
        auto* button = new PictureButtonWidget(&window);
        button->setPictureName(text);
        window.NotifyClicks(button, layout.id);
        return button;
    }

    static QWidget* CheckBox(QtDialogWindow& window, const ControlTemplate& layout,
                             const QString& text) {
        auto* box = new QCheckBox(text, &window);
        window.NotifyClicks(box, layout.id);
        return box;
    }

    static QWidget* RadioButton(QtDialogWindow& window, const ControlTemplate& layout,
                                const QString& text) {
        auto* radio = new QRadioButton(text, &window);
        window.NotifyClicks(radio, layout.id);
        return radio;
    }

    static QWidget* Edit(QtDialogWindow& window, const ControlTemplate& layout, const QString&) {
        return layout.Has(style::MultiLine) ? MultiLineEdit(window, layout)
                                            : LineEdit(window, layout);
    }

    static QWidget* MultiLineEdit(QtDialogWindow& window, const ControlTemplate& layout) {
        auto* lines = new LimitedPlainTextEdit(kEditTextLimit, &window);
        lines->setTabChangesFocus(true);
        lines->setVerticalScrollBarPolicy(layout.Has(style::VScroll) ? Qt::ScrollBarAlwaysOn
                                                                     : Qt::ScrollBarAlwaysOff);
        connect(lines, &QPlainTextEdit::textChanged, &window,
                [&window, id = layout.id] { window.Notify(id, Notification::Changed); });
        return lines;
    }

    static QWidget* LineEdit(QtDialogWindow& window, const ControlTemplate& layout) {
        auto* line = new QLineEdit(&window);
        line->setMaxLength(static_cast<int>(kEditTextLimit));
        connect(line, &QLineEdit::textEdited, &window,
                [&window, id = layout.id] { window.Notify(id, Notification::Changed); });
        return line;
    }

    static QWidget* ListBox(QtDialogWindow& window, const ControlTemplate&, const QString&) {
        auto* list = new QListWidget(&window);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Every item is one line, so no item is measured on its own; and the list is laid out
        // in batches between events, so that an insert does not wait for a long list's whole
        // layout, which grew with every item.
        list->setUniformItemSizes(true);
        list->setLayoutMode(QListView::Batched);
        return list;
    }

    static QWidget* Text(QtDialogWindow& window, const ControlTemplate& layout,
                         const QString& text) {
        if (IsFilledInLine(layout)) return new ElidingLabel(text, &window);
        auto* label = new QLabel(text, &window);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignTop |
                            (layout.Has(style::Centered) ? Qt::AlignHCenter : Qt::AlignLeft));
        return label;
    }

    static QWidget* GroupBox(QtDialogWindow& window, const ControlTemplate&, const QString& text) {
        return new QGroupBox(text, &window);
    }

    static QWidget* Separator(QtDialogWindow& window, const ControlTemplate&, const QString&) {
        auto* rule = new QFrame(&window);
        rule->setFrameShape(QFrame::Box);
        rule->setFrameShadow(QFrame::Plain);
        rule->setForegroundRole(QPalette::Mid);
        return rule;
    }

    static QWidget* Icon(QtDialogWindow& window, const ControlTemplate&, const QString& text) {
        auto* icon = new QLabel(&window);
        const QIcon picture(QStringLiteral(":/art/ICON%1.png").arg(text));
        if (!picture.isNull()) {
            icon->setPixmap(
                picture.pixmap(QSize(kIconSide, kIconSide), window.devicePixelRatioF()));
        }
        return icon;
    }

    static constexpr ForKind kByKind[] = {
        {ControlKind::PushButton, PushButton},
        {ControlKind::CheckBox, CheckBox},
        {ControlKind::RadioButton, RadioButton},
        {ControlKind::Edit, Edit},
        {ControlKind::ListBox, ListBox},
        {ControlKind::Text, Text},
        {ControlKind::GroupBox, GroupBox},
        {ControlKind::Separator, Separator},
        {ControlKind::PictureButton, PictureButton},
        {ControlKind::Icon, Icon},
    };
};

QWidget* QtDialogWindow::MakeWidget(const ControlTemplate& layout) {
    for (const WidgetMakers::ForKind& maker : WidgetMakers::kByKind) {
        if (maker.kind == layout.kind) return maker.make(*this, layout, ToWidgetText(layout.text));
    }
    throw std::logic_error("unknown control kind");
}

void QtDialogWindow::NotifyClicks(QAbstractButton* button, int controlId) {
    connect(button, &QAbstractButton::clicked, this,
            [this, controlId] { Notify(controlId, Notification::Clicked); });
}

void QtDialogWindow::GroupRadioButtons() {
    std::map<int, QButtonGroup*> groups;  // by the first radio button of the group
    for (const Control& control : controls_) {
        if (control.layout->kind != ControlKind::RadioButton) continue;
        const int first = RadioGroupOf(dialogTemplate(), control.layout->id).front();
        QButtonGroup*& group = groups[first];
        if (group == nullptr) group = new QButtonGroup(this);
        group->addButton(static_cast<QRadioButton*>(control.widget));
    }
}

void QtDialogWindow::ChainTabOrder() {
    QWidget* previous = nullptr;
    for (const Control& control : controls_) {
        if (!TakesFocus(control.layout->kind)) {
            control.widget->setFocusPolicy(Qt::NoFocus);
            continue;
        }
        control.widget->setFocusPolicy(control.layout->Has(style::TabStop) ? Qt::StrongFocus
                                                                           : Qt::ClickFocus);
        if (previous != nullptr) setTabOrder(previous, control.widget);
        previous = control.widget;
    }
}

void QtDialogWindow::NameControls() {
    for (const Control& control : controls_) {
        const QString name = AccessibleNameOf(dialogTemplate(), *control.layout);
        if (!name.isEmpty()) control.widget->setAccessibleName(name);
        const ControlKind kind = control.layout->kind;
        if (kind != ControlKind::Edit && kind != ControlKind::ListBox) continue;
        const ControlTemplate* label = LabelOf(dialogTemplate(), *control.layout);
        if (label == nullptr) continue;
        for (const Control& labelling : controls_) {
            if (labelling.layout == label) {
                static_cast<QLabel*>(labelling.widget)->setBuddy(control.widget);
            }
        }
    }
}

void QtDialogWindow::RouteArrowKeys() {
    auto* filter = new ArrowKeyFilter(
        [this](ArrowKey key) {
            return PressArrow(
                key, [this](int id) { return IsEnabled(id) && Widget(id)->isVisibleTo(this); });
        },
        this);
    for (const Control& control : controls_) {
        if (TakesFocus(control.layout->kind) && !TakesArrows(control.layout->kind)) {
            control.widget->installEventFilter(filter);
        }
    }
}

QWidget* QtDialogWindow::Widget(int controlId) const {
    for (const Control& control : controls_) {
        if (controlId != -1 && control.layout->id == controlId) return control.widget;
    }
    return nullptr;
}

namespace {
// The text a widget shows, as UTF-8.
std::string WidgetText(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return FromWidgetText(line->text());
    if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
        return FromWidgetText(MultiLineText(*lines));
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) return FromWidgetText(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (auto* picture = qobject_cast<PictureButtonWidget*>(widget)) {
            return FromWidgetText(picture->pictureName());
        }
        return FromWidgetText(button->text());
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return FromWidgetText(group->title());
    return {};
}
}  // namespace

std::string QtDialogWindow::Text(int controlId) const {
    const Control& control = At(controlId);
    return KeptText(control.held, WidgetText(control.widget));
}

void QtDialogWindow::SetText(int controlId, std::string_view text) {
    Control& control = At(controlId);
    control.held = TextHeldBy(*control.layout, text);
    QWidget* widget = control.widget;
    const QString shown = ToWidgetText(control.held);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(shown);
    } else if (auto* lines = dynamic_cast<LimitedPlainTextEdit*>(widget)) {
        AsProgram([&] { lines->Hold(shown); });
    } else if (auto* filledIn = qobject_cast<ElidingLabel*>(widget)) {
        filledIn->SetWholeText(shown);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(shown);
    } else if (auto* picture = qobject_cast<PictureButtonWidget*>(widget)) {
        picture->setPictureName(shown);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(shown);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(shown);
    }
}

int QtDialogWindow::Check(int controlId) const {
    auto* button = qobject_cast<QAbstractButton*>(At(controlId).widget);
    return button != nullptr && button->isChecked() ? 1 : 0;
}

void QtDialogWindow::SetCheck(int controlId, int state) {
    auto* button = qobject_cast<QAbstractButton*>(At(controlId).widget);
    if (button == nullptr) return;
    // An exclusive group would refuse to clear its checked button; the program may clear all.
    QButtonGroup* group = button->group();
    if (group != nullptr) group->setExclusive(false);
    button->setChecked(state != 0);
    if (group != nullptr) group->setExclusive(true);
}

bool QtDialogWindow::IsEnabled(int controlId) const { return At(controlId).widget->isEnabled(); }

void QtDialogWindow::Enable(int controlId, bool enabled) {
    At(controlId).widget->setEnabled(enabled);
}

int QtDialogWindow::Focus() const {
    const QWidget* focused = focusWidget();
    for (const Control& control : controls_) {
        if (control.widget == focused) return control.layout->id;
    }
    return -1;
}

void QtDialogWindow::SetFocus(int controlId) {
    At(controlId).widget->setFocus(Qt::OtherFocusReason);
}

void QtDialogWindow::SelectAllText(int controlId) {
    QWidget* widget = At(controlId).widget;
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->selectAll();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) lines->selectAll();
}

void QtDialogWindow::Center() {
    const QWidget* owner = parentWidget();
    QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    QRect frame(QPoint(0, 0), frameGeometry().size());
    frame.moveCenter(owner != nullptr ? owner->frameGeometry().center() : area.center());
    // Kept inside the screen.
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    move(frame.topLeft());
}

void QtDialogWindow::LoadPictureButton(int controlId) {
    if (auto* picture = qobject_cast<PictureButtonWidget*>(At(controlId).widget)) {
        picture->LoadPictures();
    }
}

namespace {
QListWidget& List(QWidget* widget) {
    auto* list = qobject_cast<QListWidget*>(widget);
    if (list == nullptr) throw std::logic_error("not a list box");
    return *list;
}
}  // namespace

int QtDialogWindow::ListInsert(int controlId, int index, std::string_view text) {
    QListWidget& list = List(At(controlId).widget);
    if (index == -1) index = list.count();
    if (index < 0 || index > list.count()) return -1;
    const std::string held = HeldText(text);
    auto* item = new QListWidgetItem(ShownItemText(ToWidgetText(held)));
    item->setData(Qt::UserRole, QByteArray(held.data(), static_cast<qsizetype>(held.size())));
    list.insertItem(index, item);
    return index;
}

void QtDialogWindow::ListDelete(int controlId, int index) {
    QListWidget& list = List(At(controlId).widget);
    if (index < 0 || index >= list.count()) return;
    const bool wasSelected = list.currentRow() == index && list.currentItem()->isSelected();
    delete list.takeItem(index);
    if (wasSelected) list.setCurrentRow(-1);
}

int QtDialogWindow::ListCount(int controlId) const { return List(At(controlId).widget).count(); }

std::string QtDialogWindow::ListText(int controlId, int index) const {
    const QListWidgetItem* item = List(At(controlId).widget).item(index);
    return item == nullptr ? std::string() : item->data(Qt::UserRole).toByteArray().toStdString();
}

int QtDialogWindow::ListSelection(int controlId) const {
    const QList<QListWidgetItem*> selected = List(At(controlId).widget).selectedItems();
    return selected.isEmpty() ? -1 : List(At(controlId).widget).row(selected.front());
}

void QtDialogWindow::ListSelect(int controlId, int index) {
    QListWidget& list = List(At(controlId).widget);
    list.clearSelection();
    if (index >= 0 && index < list.count()) {
        list.setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
}

void QtDialogWindow::EndLoop(int result) { done(result); }

void QtDialogWindow::reject() { Perform(UserAction{UserAction::Kind::Escape}); }

void QtDialogWindow::closeEvent(QCloseEvent* event) {
    if (hasEnded()) {
        event->accept();
        return;
    }
    event->ignore();
    Perform(UserAction{UserAction::Kind::Close});
}

namespace {

bool IsEnterKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

EnterKeyWith ModifierOf(const QKeyEvent& key) {
    return key.modifiers() & Qt::ControlModifier ? EnterKeyWith::Ctrl : EnterKeyWith::Nothing;
}

}  // namespace

void QtDialogWindow::RouteEnterKey() {
    for (const Control& control : controls_) {
        if (TakesFocus(control.layout->kind)) control.widget->installEventFilter(this);
    }
}

bool QtDialogWindow::TakeEnter(int focusId, const QKeyEvent& key) {
    const EnterKeyEffect effect = PressEnter(focusId, ModifierOf(key));
    switch (effect.kind) {
        case EnterKeyEffect::Kind::Click:
            static_cast<QAbstractButton*>(Widget(effect.controlId))->click();
            return true;
        case EnterKeyEffect::Kind::LineBreak:
            // The edit breaks the line itself for Enter alone, not for Ctrl+Enter.
            if (ModifierOf(key) == EnterKeyWith::Nothing) return false;
            static_cast<QPlainTextEdit*>(Widget(effect.controlId))
                ->insertPlainText(QStringLiteral("\n"));
            return true;
        case EnterKeyEffect::Kind::None:
            break;
    }
    return true;
}

bool QtDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!IsEnterKey(key)) return false;
    // The key is the control's that it came to, wherever the window's focus is.
    for (const Control& control : controls_) {
        if (control.widget == watched) return TakeEnter(control.layout->id, key);
    }
    return false;
}

void QtDialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!IsEnterKey(*event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    TakeEnter(Focus(), *event);
    event->accept();
}

}  // namespace qm
