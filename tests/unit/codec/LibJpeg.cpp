#include "LibJpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace velmio::libjpeg {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    jmp_buf jump;
};

void onError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr info, int level) {
    if (level < 0)
        ++info->err->num_warnings;
}

size_t sosEnd(const Bytes& file) {
    for (size_t i = 2; i + 3 < file.size();) {
        if (file[i] != 0xFF)
            return 0;
        uint8_t marker = file[i + 1];
        size_t length = (static_cast<size_t>(file[i + 2]) << 8) | file[i + 3];
        if (marker == 0xDA)
            return i + 2 + length;
        i += 2 + length;
    }
    return 0;
}

} // namespace

Bytes compress(const uint32_t* pixels, int w, int h, int scale) {
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_linear_quality(&info, scale, TRUE);
    for (int c = 0; c < 3; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.optimize_coding = FALSE;
    info.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    while (info.next_scanline < info.image_height) {
        const uint32_t* p = pixels + static_cast<size_t>(info.next_scanline) * w;
        for (int x = 0; x < w; ++x) {
            row[x * 3] = static_cast<uint8_t>(p[x] >> 16);
            row[x * 3 + 1] = static_cast<uint8_t>(p[x] >> 8);
            row[x * 3 + 2] = static_cast<uint8_t>(p[x]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

Decoded decompress(const Bytes& file) {
    Decoded result;
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        result.failed = true;
        return result;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    info.dct_method = JDCT_FLOAT;
    jpeg_start_decompress(&info);
    result.width = static_cast<int>(info.output_width);
    result.height = static_cast<int>(info.output_height);
    result.pixels.resize(static_cast<size_t>(result.width) * result.height);
    std::vector<uint8_t> row(static_cast<size_t>(result.width) * 3);
    while (info.output_scanline < info.output_height) {
        uint32_t* p = result.pixels.data() + static_cast<size_t>(info.output_scanline) * result.width;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < result.width; ++x)
            p[x] = 0xFF000000u | (uint32_t(row[x * 3]) << 16) | (uint32_t(row[x * 3 + 1]) << 8) | row[x * 3 + 2];
    }
    jpeg_finish_decompress(&info);
    result.warnings = static_cast<int>(errors.base.num_warnings);
    jpeg_destroy_decompress(&info);
    return result;
}

Bytes headers(const Bytes& file) {
    size_t end = sosEnd(file);
    return Bytes(file.begin(), file.begin() + static_cast<long>(end));
}

Bytes entropyData(const Bytes& file) {
    size_t end = sosEnd(file);
    return Bytes(file.begin() + static_cast<long>(end), file.end());
}

} // namespace velmio::libjpeg
