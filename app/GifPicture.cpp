// SPDX-License-Identifier: MIT
#include "GifPicture.h"

#include <QBuffer>
#include <QImageReader>

QImage OpaqueFirstFrame(const QByteArray& gif) {
    QBuffer buffer;
    buffer.setData(gif);
    QImageReader reader(&buffer, "gif");
    const QImage frame = reader.read();
    if (frame.isNull()) return {};
    // Qt's GIF reader keeps the colour-table colour of a transparent pixel
    // and only clears its alpha; dropping the alpha channel shows it as that
    // colour, not as whatever lies behind the picture.
    return frame.convertToFormat(QImage::Format_RGB32);
}
