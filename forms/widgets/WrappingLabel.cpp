#include "forms/widgets/WrappingLabel.h"

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setWordWrap(true);
}

QSize WrappingLabel::sizeHint() const
{
    // The text on one line, without the "&" that marks its Alt letter.
    const QMargins margins = contentsMargins();
    const int width =
        fontMetrics().size(Qt::TextShowMnemonic, text()).width() + 2 * margin() + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}
