// WmfDevice: a paint device whose drawing becomes a Windows placeable metafile (.wmf).
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>

namespace mirax::ui {

class WmfPaintEngine;

// Paint on it with a QPainter (96 pixels per inch); after QPainter::end() Data() holds the
// file. Lines, rectangles, ellipses, polygons, paths, points, text and images become records;
// clipping is done by the engine itself, so only the visible parts are written.
class WmfDevice : public QPaintDevice {
  public:
    explicit WmfDevice(QSize size);
    ~WmfDevice() override;

    QPaintEngine* paintEngine() const override;
    QSize Size() const { return size_; }

    const QByteArray& Data() const { return data_; }

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    friend class WmfPaintEngine;
    QSize size_;
    QByteArray data_;
    std::unique_ptr<WmfPaintEngine> engine_;
};

}  // namespace mirax::ui
