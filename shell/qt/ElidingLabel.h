#pragma once

#include <QLabel>

namespace qm {

// One line of text that the program fills in, such as a path: when it does not fit, its middle
// gives way to an ellipsis, so that both its start and its end, the file name, stay in view.
// The whole text is then its tool tip and its accessible description; text() is always whole.
class ElidingLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ElidingLabel(const QString& text, QWidget* parent);

    void SetWholeText(const QString& text);
    // The text as it is drawn.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Offers the whole text where the shown one is cut.
    void OfferWholeText();
};

}  // namespace qm
