#include "GifPicture.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

struct Source {
    const QByteArray* data;
    qsizetype offset = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int wanted) {
    auto* source = static_cast<Source*>(gif->UserData);
    const qsizetype count = std::min<qsizetype>(wanted, source->data->size() - source->offset);
    std::memcpy(buffer, source->data->constData() + source->offset, static_cast<std::size_t>(count));
    source->offset += count;
    return static_cast<int>(count);
}

struct Closer {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

} // namespace

QImage OpaqueFirstFrame(const QByteArray& data) {
    Source source{&data};
    int error = 0;
    std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&source, ReadFromMemory, &error));
    if (!gif || DGifSlurp(gif.get()) == GIF_ERROR || gif->ImageCount < 1) return {};

    const SavedImage& frame = gif->SavedImages[0];
    const GifImageDesc& desc = frame.ImageDesc;
    const ColorMapObject* table = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
    if (table == nullptr || desc.Width <= 0 || desc.Height <= 0) return {};

    QImage image(desc.Width, desc.Height, QImage::Format_RGB32);
    for (int y = 0; y < desc.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < desc.Width; ++x) {
            const int index = frame.RasterBits[y * desc.Width + x];
            const GifColorType c = index < table->ColorCount ? table->Colors[index] : GifColorType{0, 0, 0};
            line[x] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
    return image;
}
