#include "shell/qt/DialogUnits.h"

#include "shell/qt/QtText.h"

#include <QFontMetrics>

#include <vector>

namespace qm {

BaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return BaseUnits{letters / 52, metrics.height()};
}

namespace {

// value * unit / perUnit pixels, rounded to the nearest whole pixel.
int Scale(int value, qreal unit, int perUnit) { return qRound(value * unit / perUnit); }

// Room that a check box or radio button takes beside its text.
constexpr int kIndicatorRoom = 20;
// How far the width unit may grow to make texts fit, in hundredths, counted in whole steps so
// that the last step is tried too.
constexpr int kMostWideningPercent = 130;
constexpr int kWideningStepPercent = 2;

bool TextFits(const ControlTemplate& control, BaseUnits units, const QFontMetricsF& metrics) {
    const QRect place = ToPixels(control.rect, units);
    const QString text = ToWidgetText(control.text);
    if (control.kind == ControlKind::Text) {
        const QRectF needed =
            metrics.boundingRect(QRectF(0, 0, place.width(), 1e6), Qt::TextWordWrap, text);
        return needed.width() <= place.width() && needed.height() <= place.height() + 1;
    }
    return metrics.horizontalAdvance(text) + kIndicatorRoom <= place.width();
}

// The check boxes, radio buttons and static texts of every template that have a text.
std::vector<const ControlTemplate*> LabelledControls() {
    std::vector<const ControlTemplate*> labelled;
    for (const DialogTemplate& dialogTemplate : DialogTemplates()) {
        for (const ControlTemplate& control : dialogTemplate.controls) {
            const bool hasLabel = control.kind == ControlKind::Text ||
                                  control.kind == ControlKind::CheckBox ||
                                  control.kind == ControlKind::RadioButton;
            if (hasLabel && !control.text.empty()) labelled.push_back(&control);
        }
    }
    return labelled;
}

// The controls of `controls` whose text does not fit at these units.
std::vector<const ControlTemplate*> Unfit(const std::vector<const ControlTemplate*>& controls,
                                          BaseUnits units, const QFontMetricsF& metrics) {
    std::vector<const ControlTemplate*> unfit;
    for (const ControlTemplate* control : controls) {
        if (!TextFits(*control, units, metrics)) unfit.push_back(control);
    }
    return unfit;
}

}  // namespace

BaseUnits FittingBaseUnits(const QFont& font) {
    const BaseUnits measured = BaseUnitsOf(font);
    const QFontMetricsF metrics(font);
    const std::vector<const ControlTemplate*> labelled = LabelledControls();
    std::vector<const ControlTemplate*> unfit = labelled;
    for (int percent = 100; percent <= kMostWideningPercent; percent += kWideningStepPercent) {
        const BaseUnits widened{measured.width * percent / 100, measured.height};
        // A text that fits stays fitting as the unit grows, but for a pixel that rounding may
        // take back: each step measures again only the texts that did not fit, and a whole
        // pass confirms the widening found, unless that step measured them all already.
        const bool measuresAll = unfit.size() == labelled.size();
        unfit = Unfit(unfit, widened, metrics);
        if (unfit.empty() && !measuresAll) unfit = Unfit(labelled, widened, metrics);
        if (unfit.empty()) return widened;
    }
    // Not even the widest unit fits every text: the widest is the nearest.
    return BaseUnits{measured.width * kMostWideningPercent / 100, measured.height};
}

QRect ToPixels(const DialogRect& rect, BaseUnits units) {
    // Each edge is converted on its own, as the window system does.
    const int left = Scale(rect.x, units.width, 4);
    const int top = Scale(rect.y, units.height, 8);
    const int right = Scale(rect.x + rect.width, units.width, 4);
    const int bottom = Scale(rect.y + rect.height, units.height, 8);
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace qm
