#pragma once

#include "FrameworkInternal.h"
#include "window/LaidText.h"

#include <QFont>
#include <QLabel>
#include <QString>

#include <optional>

namespace rb {

class StaticText;

// A static text's widget: a label whose text is drawn as LaidText lays it
// out, clear of the other controls of its window that stand within it (but
// not of those that hold it, as a group box or the board behind).
class RB_FRAMEWORK_INTERNAL LabelWidget : public QLabel {
    Q_OBJECT

public:
    LabelWidget(const StaticText& control, QWidget* parent);

    // The text as it is drawn now.
    const LaidText& Laid();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LaidText::Frame CurrentFrame() const;

    const StaticText& control_;
    QString laidText_;
    QFont laidFont_;
    LaidText::Frame laidFrame_;
    std::optional<LaidText> laid_;
};

} // namespace rb
