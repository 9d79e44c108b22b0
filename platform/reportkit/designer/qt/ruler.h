#pragma once

#include <QWidget>

#include <vector>

namespace qpx::reportkit::designer {

/// Scales in inches along one side of the surface.
class Ruler : public QWidget {
public:
    static constexpr int thickness = 18;

    /// In the ruler's own pixels.
    struct Stretch {
        int start = 0;
        int length = 0;
    };

    Ruler(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), orientation_(orientation) {}

    /// Each scale counts from 0. The marks are where the selected controls lie.
    void setScales(std::vector<Stretch> scales, std::vector<Stretch> marks);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect across(Stretch stretch, int depth = thickness) const;
    void paintTicks(QPainter& painter, Stretch scale) const;

    Qt::Orientation orientation_;
    std::vector<Stretch> scales_;
    std::vector<Stretch> marks_;
};

} // namespace qpx::reportkit::designer
