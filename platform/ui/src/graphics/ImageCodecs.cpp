/*
 * Turns PNG, JPEG and WebP bytes into premultiplied ARGB32 cairo surfaces, and images back into
 * PNG or JPEG bytes. Each decoder reads the header first, holds the size against the pixel budget
 * and only then allocates pixels. They arrive as straight-alpha BGRA in a temporary buffer, which
 * is converted into the surface at the end. An oversized PNG is refused, a JPEG is decoded at a
 * fixed fraction and a WebP is scaled to fit, so the declared size travels beside the surface.
 */
#include "ImageCodecs.hpp"

#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <string_view>
#include <vector>

namespace ui {
namespace {

bool sizeAllowed(std::size_t width, std::size_t height) {
    // The sides are compared before the product, so the product is at most 2^28 and cannot
    // overflow. The limits are inclusive: 16384 × 1024 is exactly the pixel budget and passes,
    // 16384 × 1025 does not.
    return width > 0 && height > 0 && width <= kMaxDecodedSide && height <= kMaxDecodedSide &&
           width * height <= kMaxDecodedPixels;
}

// Deflate cannot shrink data by more than about 1032:1, and a PNG's rows hold at least one bit
// per pixel and a filter byte: a file too short for the pixels it claims is refused before any
// pixel memory is taken.
constexpr std::size_t kDeflateMaxRatio = 1032;
// Expects a size that `sizeAllowed` has passed, which keeps the products small. For 4096 × 4096
// the rows need at least 4096 × (1 + 512) = 2101248 raw bytes, so a file under 2037 bytes is
// refused.
bool pngCanHold(std::size_t fileBytes, std::size_t width, std::size_t height) {
    const std::size_t leastRawBytes = height * (1 + (width + 7) / 8);
    return fileBytes * kDeflateMaxRatio >= leastRawBytes;
}

// libjpeg decodes at 1/1, 1/2, 1/4 or 1/8 of the size; the largest that fits the budget, if any.
std::optional<unsigned> jpegScaleDenominator(std::size_t width, std::size_t height) {
    for (unsigned denominator : {1u, 2u, 4u, 8u}) {
        // Rounded up, as libjpeg does for its output. 8000 × 6000 is 48 million pixels, too many;
        // halved to 4000 × 3000 it is 12 million, so the answer is 2.
        const std::size_t w = (width + denominator - 1) / denominator;
        const std::size_t h = (height + denominator - 1) / denominator;
        if (sizeAllowed(w, h)) return denominator;
    }
    return std::nullopt;
}

// The shared last step of the decoders: a conversion error passes through unchanged, and a surface
// is paired with the size from the file's header, not the one it was decoded at.
std::expected<DecodedImage, foundation::Error> decoded(std::expected<SurfacePtr, foundation::Error> surface,
                                                       PixelSize declared) {
    if (!surface) return std::unexpected(surface.error());
    return DecodedImage{std::move(*surface), declared};
}

// Converts straight-alpha B, G, R, A bytes (memory order) into a premultiplied ARGB32 surface.
std::expected<SurfacePtr, foundation::Error> surfaceFromStraightBGRA(const std::uint8_t* pixels,
                                                                     std::size_t width, std::size_t height,
                                                                     std::size_t rowBytes) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height)));
    // Cairo reports a failed creation through the status of the surface it returns, not by a null
    // pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::unexpected(imageError(3, "out of memory for the image"));
    // Cairo requires a flush before its pixels are touched directly and `cairo_surface_mark_dirty`
    // afterwards; without the pair it may work from stale contents.
    cairo_surface_flush(surface.get());
    std::uint8_t* out = cairo_image_surface_get_data(surface.get());
    const std::size_t stride = std::size_t(cairo_image_surface_get_stride(surface.get()));
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* in = pixels + y * rowBytes;
        // ARGB32 pixels are native-endian 32-bit words, so they are built by shifts and written as
        // words. The surface has its own stride, which need not equal `rowBytes`.
        auto* row = reinterpret_cast<std::uint32_t*>(out + y * stride);
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t b = in[4 * x], g = in[4 * x + 1], r = in[4 * x + 2], a = in[4 * x + 3];
            // Adding 127 rounds to the nearest: a colour of 200 at alpha 128 gives (25600 + 127) /
            // 255 = 100. At alpha 255 the colour comes out unchanged, at alpha 0 it becomes 0.
            auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre(r) << 16) | (pre(g) << 8) | pre(b);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Straight-alpha B, G, R, A bytes of an image (what the encoders take).
std::vector<std::uint8_t> straightBGRA(const CGImage& image) {
    const std::size_t w = image.width(), h = image.height();
    std::vector<std::uint8_t> out(w * h * 4);
    for (std::size_t y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.data() + y * image.bytesPerRow());
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Undoes the premultiplication with some loss: 100 at alpha 128 gives (25500 + 64) /
            // 128 = 199, though it may have started as 200. Alpha 0 would divide by zero and has
            // no colour to recover; the `min` holds back a colour larger than its alpha.
            auto un = [a](std::uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
            std::uint8_t* o = &out[(y * w + x) * 4];
            o[0] = std::uint8_t(un(p & 0xFF));
            o[1] = std::uint8_t(un((p >> 8) & 0xFF));
            o[2] = std::uint8_t(un((p >> 16) & 0xFF));
            o[3] = std::uint8_t(a);
        }
    }
    return out;
}

struct JpegErrorManager {
    // Must stay the first member: libjpeg hands back a pointer to it, which `jpegErrorExit` casts
    // to the whole struct to reach `jump`.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg requires this hook not to return, and its default one ends the process. The jump lands
// in the function that called `setjmp`, which must still be running.
void jpegErrorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

// Swallows libjpeg's warnings and trace messages. Data that is damaged but recoverable therefore
// decodes without any report.
void jpegSilence(j_common_ptr, int) {}

}  // namespace

std::optional<PixelSize> fitPixelBudget(double width, double height, std::size_t budget) {
    // The comparisons are negated so that NaN fails them as well.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height) || budget == 0)
        return std::nullopt;
    const double side = double(kMaxDecodedSide);
    double factor = std::min({1.0, side / width, side / height});
    // The area shrinks with the square of the factor, hence the root. For 8000 × 6000 and the
    // default budget the factor is about 0.591, which gives 4729 × 3547 after rounding down.
    factor = std::min(factor, std::sqrt(double(budget) / (width * height)));
    auto fit = [&](double extent) {
        return std::max<std::size_t>(1, std::size_t(std::floor(extent * factor)));
    };
    // Rounded up when the size fits as it is; down (within the budget) when it was scaled.
    if (factor >= 1.0) {
        // The 1e-6 absorbs floating-point noise: 100.0000001 stays 100, while 100.2 becomes 101.
        // Rounding up can itself break the budget: 4095.5 × 4096.4 fits but 4096 × 4097 does not,
        // so that size falls through to 4095 × 4096.
        const PixelSize exact{std::size_t(std::ceil(width - 1e-6)), std::size_t(std::ceil(height - 1e-6))};
        if (exact.width * exact.height <= budget && exact.width <= kMaxDecodedSide &&
            exact.height <= kMaxDecodedSide)
            return exact;
    }
    return PixelSize{fit(width), fit(height)};
}

// Codes used here are grouped by tens: 10 to 12 for reading PNG, 20 and 21 for JPEG, 30 and 31 for
// WebP, 40 and 41 for encoding; 3 is a surface that could not be created.
foundation::Error imageError(long code, std::string description) {
    return {kUIGraphicsErrorDomain, code, std::move(description), {}};
}

// Each signature test checks the length before it reads, so short or empty input falls through to
// `unknown`. A match says nothing about whether the rest of the data will decode.
ImageFormat sniffImageFormat(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kPNG[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= 8 && std::equal(std::begin(kPNG), std::end(kPNG), bytes.begin()))
        return ImageFormat::png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return ImageFormat::jpeg;
    // Bytes 4 to 7 hold the RIFF length, which varies from file to file and is skipped.
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
        std::memcmp(bytes.data() + 8, "WEBP", 4) == 0)
        return ImageFormat::webp;
    // SVG: XML text; look for the root element within the first few kilobytes.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()),
                          std::min<std::size_t>(bytes.size(), 4096));
    // A UTF-8 byte order mark would otherwise count as the first character and hide the '<'.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && text[first] == '<' && text.find("<svg") != std::string_view::npos)
        return ImageFormat::svg;
    return ImageFormat::unknown;
}

std::expected<DecodedImage, foundation::Error> decodePNG(std::span<const std::uint8_t> bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // When this fails libpng has already released its state; once it succeeds, a return before the
    // pixels are read has to call `png_image_free`.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::unexpected(imageError(10, std::string("PNG: ") + image.message));
    if (!sizeAllowed(image.width, image.height)) {
        png_image_free(&image);
        return std::unexpected(imageError(11, "PNG: image too large"));
    }
    if (!pngCanHold(bytes.size(), image.width, image.height)) {
        png_image_free(&image);
        return std::unexpected(imageError(12, "PNG: the file is too short for the size it claims"));
    }
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::unexpected(imageError(10, std::string("PNG: ") + image.message));
    }
    // PNG_IMAGE_ROW_STRIDE counts components, which equals bytes here because the format has one
    // byte per component.
    return decoded(
        surfaceFromStraightBGRA(pixels.data(), image.width, image.height, PNG_IMAGE_ROW_STRIDE(image)),
        {image.width, image.height});
}

std::expected<DecodedImage, foundation::Error> decodeJPEG(std::span<const std::uint8_t> bytes) {
    // Everything with a destructor lives before setjmp, so the error jump skips none.
    std::vector<std::uint8_t> pixels;
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    // The error hooks and the jump target come before `jpeg_create_decompress`, which can already
    // report an error and keeps `err` when it clears the struct.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpegErrorExit;
    errors.base.emit_message = jpegSilence;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return std::unexpected(imageError(20, "JPEG: the data is not a readable image"));
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width > kMaxDecodedSide * 8 ||
        info.image_height > kMaxDecodedSide * 8) {
        jpeg_destroy_decompress(&info);
        return std::unexpected(imageError(21, "JPEG: missing header or image too large"));
    }
    // A photo larger than the budget is decoded at a fraction of its size instead.
    const auto denominator = jpegScaleDenominator(info.image_width, info.image_height);
    if (!denominator) {
        jpeg_destroy_decompress(&info);
        return std::unexpected(imageError(21, "JPEG: missing header or image too large"));
    }
    info.scale_num = 1;
    info.scale_denom = *denominator;
    // The alpha byte is filled with 255, so the later premultiplication leaves the colours as they
    // are.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    // The output size is the scaled one and is settled by `jpeg_start_decompress`, so the buffer
    // can be sized only after it.
    const std::size_t width = info.output_width, height = info.output_height, rowBytes = width * 4;
    const PixelSize declared{info.image_width, info.image_height};
    pixels.resize(rowBytes * height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + std::size_t(info.output_scanline) * rowBytes;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return decoded(surfaceFromStraightBGRA(pixels.data(), width, height, rowBytes), declared);
}

std::expected<DecodedImage, foundation::Error> decodeWebP(std::span<const std::uint8_t> bytes) {
    int width = 0, height = 0;
    if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height))
        return std::unexpected(imageError(30, "WebP: the data is not a readable image"));
    // Larger than the budget: decoded scaled down to fit it (WebP decodes at any size).
    const auto fitted = fitPixelBudget(double(width), double(height));
    if (!fitted) return std::unexpected(imageError(31, "WebP: image too large"));
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return std::unexpected(imageError(30, "WebP: the data is not a readable image"));
    if (fitted->width != std::size_t(width) || fitted->height != std::size_t(height)) {
        config.options.use_scaling = 1;
        config.options.scaled_width = int(fitted->width);
        config.options.scaled_height = int(fitted->height);
    }
    const std::size_t rowBytes = fitted->width * 4;
    std::vector<std::uint8_t> pixels(rowBytes * fitted->height);
    config.output.colorspace = MODE_BGRA;
    // libwebp writes straight into `pixels`, which has to outlive the decode. `WebPFreeDecBuffer`
    // leaves external memory alone, so the vector stays its owner.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels.data();
    config.output.u.RGBA.stride = int(rowBytes);
    config.output.u.RGBA.size = pixels.size();
    const bool ok = WebPDecode(bytes.data(), bytes.size(), &config) == VP8_STATUS_OK;
    WebPFreeDecBuffer(&config.output);
    if (!ok) return std::unexpected(imageError(30, "WebP: the data is not a readable image"));
    return decoded(surfaceFromStraightBGRA(pixels.data(), fitted->width, fitted->height, rowBytes),
                   {std::size_t(width), std::size_t(height)});
}

std::expected<foundation::Data, foundation::Error> encodePNG(const CGImage& image) {
    // PNG stores straight alpha, so the premultiplied colours are divided back first.
    std::vector<std::uint8_t> pixels = straightBGRA(image);
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width());
    png.height = png_uint_32(image.height());
    png.format = PNG_FORMAT_BGRA;
    // A buffer of the largest size the encoding can take lets libpng compress once; asking it
    // for the exact size first would run the whole compressor twice.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    foundation::Data out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, pixels.data(), 0, nullptr))
        return std::unexpected(imageError(40, std::string("PNG encoding failed: ") + png.message));
    // `size` went in as the capacity and came back as the number of bytes written.
    out.resize(size);
    return out;
}

std::expected<foundation::Data, foundation::Error> encodeJPEG(const CGImage& image, int quality) {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_compress_struct info;
    JpegErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpegErrorExit;
    errors.base.emit_message = jpegSilence;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return std::unexpected(imageError(41, "JPEG encoding failed"));
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 4;
    // Premultiplied pixels read as BGRX are the image composited on black.
    info.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on `in_color_space` and reset the quality tables, so this call sits
    // between the two.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg only reads the row; the cast is there because its signature takes a non-const
        // pointer.
        JSAMPROW row =
            const_cast<JSAMPROW>(image.data() + std::size_t(info.next_scanline) * image.bytesPerRow());
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // `jpeg_finish_compress` has by now stored the final buffer and length. libjpeg allocated the
    // buffer with malloc, so the bytes are copied out and it is released with `free`.
    foundation::Data out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

}  // namespace ui
