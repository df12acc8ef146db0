// The metafile device: its metrics and the file it leaves behind.
#include "draw/wmf_device.h"

#include "draw/wmf_paint_engine.h"
#include "draw/wmf_writer.h"

namespace mirax::ui {

WmfDevice::WmfDevice(QSize size)
    : size_(size.expandedTo(QSize(1, 1))), engine_(std::make_unique<WmfPaintEngine>()) {}

WmfDevice::~WmfDevice() = default;

QPaintEngine* WmfDevice::paintEngine() const {
    return engine_.get();
}

int WmfDevice::metric(PaintDeviceMetric metric) const {
    constexpr double kMmPerInch = 25.4;
    switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return qRound(size_.width() * kMmPerInch / WmfWriter::kUnitsPerInch);
        case PdmHeightMM:
            return qRound(size_.height() * kMmPerInch / WmfWriter::kUnitsPerInch);
        case PdmNumColors:
            return 0xFFFFFF;
        case PdmDepth:
            return 24;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return WmfWriter::kUnitsPerInch;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
    }
}

}  // namespace mirax::ui
