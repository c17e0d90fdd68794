#pragma once

#include <QLabel>

namespace zuruzo {

// A caption drawn as a link; a left click on it is a click.
class HyperlinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit HyperlinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace zuruzo
