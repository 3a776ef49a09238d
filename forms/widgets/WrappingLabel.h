#pragma once
// A label that stays on one line where its layout gives it the room, and wraps onto more lines where the layout
// cannot, as with a longer text in another language. A plain word-wrapping label asks for a narrow, wrapped shape
// even where there is room for one line.
#include <QLabel>

class WrappingLabel : public QLabel
{
public:
    explicit WrappingLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
};
