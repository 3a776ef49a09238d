#pragma once
// A panel whose children sit at fixed pixel places and follow its right or bottom edge when it is resized: a
// stretched child keeps its distance to the right edge, a child held at the bottom keeps its distance to the
// bottom edge.
#include <QFrame>
#include <QPointer>
#include <vector>

class AnchorPanel : public QFrame
{
    Q_OBJECT
public:
    explicit AnchorPanel(QWidget* parent = nullptr);

    // Call after the panel and the child have their layout geometry.
    void Anchor(QWidget* child, bool stretchWidth, bool holdAtBottom);

protected:
    void resizeEvent(class QResizeEvent* event) override;

private:
    struct Anchored
    {
        QPointer<QWidget> child;
        bool stretchWidth;
        bool holdAtBottom;
    };
    std::vector<Anchored> anchored_;
    QSize lastSize_;
};
