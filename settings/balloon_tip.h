#pragma once

#include <QLabel>
#include <QPointer>

namespace zuruzo {

// A hint in a small window of its own that points at a control: it hangs from the
// control's middle and stays until it is clicked, its owner hides it or the owner closes.
class BalloonTip : public QLabel {
    Q_OBJECT
public:
    // The owner holds the tip; the tip never takes the focus.
    explicit BalloonTip(QWidget* owner);

    void showAt(QWidget* target, const QString& text);
    QWidget* target() const { return target_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> target_;
};

} // namespace zuruzo
