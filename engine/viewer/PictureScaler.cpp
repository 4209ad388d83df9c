#include "engine/viewer/PictureScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmio {

namespace {

inline uint32_t blendPixel(uint32_t a, uint32_t b, unsigned w) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        unsigned ca = (a >> shift) & 0xFF;
        unsigned cb = (b >> shift) & 0xFF;
        out |= ((ca * (64 - w) + cb * w + 32) >> 6) << shift;
    }
    return out;
}

void blendRowsScalar(const uint32_t* a, const uint32_t* b, int n, int w, uint32_t* out) {
    if (w == 0) {
        std::memcpy(out, a, static_cast<size_t>(n) * 4);
        return;
    }
    for (int i = 0; i < n; ++i)
        out[i] = blendPixel(a[i], b[i], static_cast<unsigned>(w));
}

void blendColumnsScalar(const uint32_t* row, const int32_t* x0, const uint64_t* weights, int n, uint32_t* out) {
    for (int i = 0; i < n; ++i) {
        const uint32_t* p = row + x0[i];
        out[i] = blendPixel(p[0], p[1], static_cast<unsigned>(weights[i] >> 8) & 0xFF) | 0xFF000000u;
    }
}

} // namespace

// The vector sets finish their rows with it (PictureScaler<Set>.cpp).
extern const PictureScaler::Table pictureScalerPortable = {
    .blendRows = blendRowsScalar,
    .blendColumns = blendColumnsScalar,
    .blendGroups = nullptr,
};

// In PictureScaler<Set>.cpp: null where the set is not built.
extern const PictureScaler::Table* const pictureScalerAvx2;

const KernelFamily<PictureScaler::Table>& PictureScaler::family() {
    static const KernelFamily<Table> family(pictureScalerPortable, {{KernelSet::Avx2, pictureScalerAvx2}});
    return family;
}

void PictureScaler::makeAxis(int picture, int display, Axis& axis) {
    axis.first.resize(static_cast<size_t>(display));
    axis.weight.resize(static_cast<size_t>(display));
    const double step = static_cast<double>(picture) / display;
    for (int d = 0; d < display; ++d) {
        const double at = (d + 0.5) * step - 0.5;
        int first = 0;
        int weight = 0;
        if (at > 0) {
            first = static_cast<int>(at);
            weight = static_cast<int>(std::lround((at - first) * 64));
            if (weight == 64) {
                ++first;
                weight = 0;
            }
            if (first >= picture - 1) {
                first = picture - 1;
                weight = 0;
            }
        }
        axis.first[static_cast<size_t>(d)] = first;
        axis.weight[static_cast<size_t>(d)] = static_cast<uint8_t>(weight);
    }
}

void PictureScaler::setSizes(QSize picture, QSize display) {
    if (picture == m_picture && display == m_display)
        return;
    m_picture = picture;
    m_display = display;
    makeAxis(picture.width(), display.width(), m_columns);
    makeAxis(picture.height(), display.height(), m_rows);
    m_columnWeights.resize(m_columns.weight.size());
    for (size_t i = 0; i < m_columnWeights.size(); ++i) {
        const uint64_t w = m_columns.weight[i];
        m_columnWeights[i] = ((64 - w) | w << 8) * 0x0001000100010001ull;
    }
    makeGroups();
    m_row.assign(static_cast<size_t>(picture.width()) + 1 + kRowSlack, 0);
}

void PictureScaler::makeGroups() {
    m_groups.clear();
    const size_t count = m_columns.first.size() / 8;
    std::vector<ColumnGroup> groups(count);
    for (size_t g = 0; g < count; ++g) {
        ColumnGroup& group = groups[g];
        group.base = m_columns.first[8 * g];
        for (size_t k = 0; k < 8; ++k) {
            const int index = m_columns.first[8 * g + k] - group.base;
            if (index > 15)
                return; // too far apart: column by column
            group.index[k] = index;
            // Where column k's weights lie: the unpacked pairs hold the columns 0 1 4 5 in
            // their low halves, 2 3 6 7 in their high ones.
            static constexpr int place[8] = {0, 1, 4, 5, 2, 3, 6, 7};
            std::memcpy(group.weights + 8 * place[k], &m_columnWeights[8 * g + k], 8);
        }
    }
    m_groups = std::move(groups);
}

void PictureScaler::scale(const uint32_t* picture, int stride, QRect part, uint32_t* out, int outStride) {
    part &= QRect(QPoint(0, 0), m_display);
    if (part.isEmpty())
        return;
    const int width = m_picture.width();
    const int lastRow = m_picture.height() - 1;
    // The picture columns the part reads: those of its first and last display columns and
    // the one after the last (the row buffer's extra pixel repeats the last column).
    const int left = m_columns.first[static_cast<size_t>(part.left())];
    const int right = std::min(m_columns.first[static_cast<size_t>(part.right())] + 1, width - 1);
    const int32_t* x0 = m_columns.first.data() + part.left();
    const uint64_t* weights = m_columnWeights.data() + part.left();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const int y0 = m_rows.first[static_cast<size_t>(y)];
        const int y1 = std::min(y0 + 1, lastRow);
        const uint32_t* a = picture + static_cast<intptr_t>(y0) * stride;
        const uint32_t* b = picture + static_cast<intptr_t>(y1) * stride;
        m_kernels.blendRows(a + left, b + left, right + 1 - left, m_rows.weight[static_cast<size_t>(y)],
                            m_row.data() + left);
        m_row[static_cast<size_t>(width)] = m_row[static_cast<size_t>(width) - 1];
        uint32_t* line = out + static_cast<intptr_t>(y - part.top()) * outStride;
        if (!m_kernels.blendGroups || m_groups.empty()) {
            m_kernels.blendColumns(m_row.data(), x0, weights, part.width(), line);
            continue;
        }
        // Column by column up to the first whole group, then groups, then the rest.
        const int firstGroup = (part.left() + 7) / 8;
        const int groups = std::max((part.right() + 1) / 8 - firstGroup, 0);
        const int head = std::min(firstGroup * 8 - part.left(), part.width());
        m_kernels.blendColumns(m_row.data(), x0, weights, head, line);
        m_kernels.blendGroups(m_row.data(), m_groups.data() + firstGroup, groups, line + head);
        const int done = head + 8 * groups;
        m_kernels.blendColumns(m_row.data(), x0 + done, weights + done, part.width() - done, line + done);
    }
}

} // namespace velmio
