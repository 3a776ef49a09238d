#pragma once
// The main window's status bar, 22 pixels high: panel 0 (22 pixels wide, no bevel) is drawn by its owner, the
// status light; panel 1 fills the rest of the bar and shows the page hint.
#include <QWidget>
#include <functional>

class QLabel;
class QPainter;

class StatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);
    // The area of a panel in the bar's coordinates.
    QRect PanelRect(int panel) const;
    // Called with the bar's painter, clipped to the panel, for each owner-drawn panel.
    void SetDrawPanelHandler(std::function<void(QPainter&, int)> handler) { drawPanel_ = std::move(handler); }

protected:
    void paintEvent(class QPaintEvent* event) override;
    void resizeEvent(class QResizeEvent* event) override;

private:
    static constexpr int OwnerDrawnWidth = 22;
    QLabel* hint_;
    std::function<void(QPainter&, int)> drawPanel_;
};
