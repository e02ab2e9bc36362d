/*
 * Draws a page of pictures, text, tiles and paths through the render object, into whichever band
 * it is given. DrawBand stores the band and its top first, because the drawing helpers read both.
 * They take page coordinates, subtract the band's top from y, fill a parameter record and make one
 * render call. The records hold plain pointers to locals and members, which live until that call
 * returns. Order matters: the paper goes down first and later calls paint over it.
 */
#include "Page.h"

#include "Lettering.h"

#include <cmath>
#include <numbers>

using namespace glimo;
using namespace hostsim;

namespace {

// COLORREFs, 0x00BBGGRR.
constexpr uint32_t kPaper = 0xFFFFFF;
constexpr uint32_t kNight = 0x683E34;
constexpr uint32_t kSunset = 0x5A96F0;

constexpr int32_t kLeft = 400;
constexpr int32_t kRight = kPageWidth - kLeft;
// Three tiles fill the space between the margins exactly: they start at 400, 1840 and 3280, and
// the last ends at 3280 + 1280 = 4560, which is kRight.
constexpr int32_t kTile = 1280;
constexpr int32_t kTilePitch = 1440;

// A closed curve whose distance from the centre swings between two radii, lobes times in so many turns.
Figure Rosette(POINT centre, double outer, double inner, int lobes, int turns, int points)
{
    Figure figure;
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * std::numbers::pi * i / points;
        // The cosine is mapped to 0..1, so point 0 lies at the outer radius, straight above the
        // centre. With 24 points and 12 lobes it alternates between 1 and -1 and gives a star of
        // twelve tips; with no lobes the radius stays at outer, a circle.
        const double radius = inner + (outer - inner) * (1 + std::cos(angle * lobes)) / 2;
        figure.push_back({centre.x + static_cast<int32_t>(radius * std::sin(angle * turns)),
                          centre.y - static_cast<int32_t>(radius * std::cos(angle * turns))});
    }
    return figure;
}

CBitmap Diamonds()
{
    CBitmap tile(40, 40, 1);
    // RGBQUADs run blue, green, red, so entry 1 is the same colour as kSunset.
    tile.colors = {{0xE4, 0xF0, 0xFF, 0}, {0x5A, 0x96, 0xF0, 0}};
    for (int32_t y = 0; y < 40; ++y) {
        // Doubling the coordinates turns the tile's centre, 19.5, into the whole number 39. Row 0
        // gets no dots, row 1 only 19 and 20, and row 19 those from 1 to 38.
        for (int32_t x = 0; x < 40; ++x)
            tile.SetPixel(x, y, std::abs(2 * x - 39) + std::abs(2 * y - 39) < 40 ? 1 : 0);
    }
    return tile;
}

} // namespace

CPage::CPage(CApiRender& renderObject, CRenderHost& renderHost) : render(renderObject), host(renderHost)
{
    host.glyphs = MakeGlyphs();
}

void CPage::DrawBand(CBitmap& band, int32_t top)
{
    pBand = &band;
    yBand = top;
    Fill(CBrush::Solid(kPaper), {0, 0, kPageWidth, kPageHeight});

    // A stretched picture, and below it its mirror image in a lake.
    DrawPhotograph({kLeft, 400}, {kRight - kLeft, 2400});
    // The negative height runs upward from row 3599, so its 800 rows end at 2800, where the
    // picture above stops (400 + 2400).
    DrawPhotograph({kLeft, 3599}, {kRight - kLeft, -800});
    Write(u"Glimo", {kLeft + 240, 1100}, 1, kPaper);
    Write(u"one page, band after band", {kLeft, 4080}, 0.5F, kNight);

    const CBrush brushes[] = {CBrush::Solid(kNight), CBrush::Hatch(kNight), CBrush::Pattern(Diamonds())};
    for (int32_t i = 0; i < 3; ++i)
        Fill(brushes[i], {kLeft + i * kTilePitch, 4400, kLeft + i * kTilePitch + kTile, 5120});

    // A filled path, dashed ones, and a picture that is mirrored and clipped to a disc.
    const auto centre = [](int32_t tile) { return POINT{kLeft + tile * kTilePitch + kTile / 2, 5976}; };
    const int32_t radius = kTile / 2;
    FillPath(Rosette(centre(0), radius, 440, 12, 1, 24), kSunset);
    FillPath(Rosette(centre(0), 340, 200, 6, 1, 240), kPaper);
    for (const POINT shift : {POINT{0, 0}, {2, 0}, {0, 2}, {2, 2}}) // a line is only two pixels wide
        StrokePath(Rosette({centre(1).x + shift.x, centre(1).y + shift.y}, radius, 260, 24, 7, 2400),
                   CPen(kNight, {6, 2}));
    // The clip is handed over as it is, so its outline must be moved into the band here, while
    // DrawPhotograph moves its own corner.
    CClip disc = CClip::FromSpans(ScanConvert({InBand(Rosette(centre(2), radius, radius, 0, 1, 360))}));
    DrawPhotograph({kRight + 300, centre(2).y - radius}, {-2220, kTile}, &disc);
}

void CPage::Fill(CBrush brush, const RECT& rect)
{
    // The origin moves with the rectangle, so a pattern continues from band to band. For a tile at
    // 4400 it is 304 in a band that starts at 4096, and -208 in one that starts at 4608.
    brush.ptOrigin = {rect.left, rect.top - yBand};
    const PatBltParams params = {.pDstBitmap = pBand,
                                 .pBrush = &brush,
                                 .rcDst = {rect.left, rect.top - yBand, rect.right, rect.bottom - yBand},
                                 .dwRop3Fg = kRopPatCopy,
                                 .dwRop3Bg = kRopPatCopy};
    render.RenderPatBlt(&params);
}

void CPage::DrawPhotograph(POINT corner, POINT extent, CClip* clip)
{
    StretchBltParams params{};
    params.pSrcBitmap = &photograph;
    params.cxSrc = photograph.Width();
    params.cySrc = photograph.Height();
    params.pDstBitmap = pBand;
    params.pClip = clip;
    params.xDst = corner.x;
    params.yDst = corner.y - yBand;
    params.cxDst = extent.x;
    params.cyDst = extent.y;
    params.dwRop3Fg = kRopSrcCopy;
    render.RenderStretchBlt(&params, 0);
}

void CPage::FillPath(const Figure& figure, uint32_t color)
{
    CPath path = CPath::FromFigures({InBand(figure)});
    CBrush brush = CBrush::Solid(color);
    const RECT bounds = {0, 0, pBand->Width(), pBand->Height()};
    const FillPathParams params = {.pDstBitmap = pBand,
                                   .pBrush = &brush,
                                   .pPath = &path,
                                   .rcBounds = bounds,
                                   .nMixFg = kMixCopyPen,
                                   .nMixBg = kMixCopyPen,
                                   .dwFlags = kFillPathWinding};
    render.RenderFillPath(&params);
}

void CPage::StrokePath(const Figure& figure, CPen pen)
{
    CPath path = CPath::FromFigures({InBand(figure)});
    const StrokePathParams params = {
        .pDstBitmap = pBand, .pPath = &path, .pPen = &pen, .dwMix = kMixCopyPen, .dwMix2 = kMixCopyPen};
    render.RenderStrokePath(&params);
}

void CPage::Write(std::u16string_view text, POINT baseline, float scale, uint32_t color)
{
    // Placing the glyphs is the host's work; scaling them is the module's.
    const std::vector<uint16_t> indices(text.begin(), text.end());
    std::vector<POINT> positions;
    for (const uint16_t index : indices) {
        positions.push_back({baseline.x, baseline.y - yBand});
        // The advance is cut to whole pixels: a width of 51 at scale 0.5 moves 25. A character
        // without a glyph makes at() throw.
        baseline.x += static_cast<int32_t>(static_cast<float>(host.glyphs.at(index).metrics.nWidth) * scale);
    }

    host.textScale = {kTextScaleValid, scale};
    CFont font(1);
    CBrush brush = CBrush::Solid(color);
    const auto count = static_cast<int32_t>(indices.size());
    const TextOutParams params = {.pDstBitmap = pBand,
                                  .pFont = &font,
                                  .pBrush = &brush,
                                  .pText = indices.data(),
                                  .nChars = count,
                                  .pPositions = positions.data(),
                                  .dwMix = kMixCopyPen};
    render.RenderTextOut(&params);
}

Figure CPage::InBand(Figure figure) const
{
    for (POINT& point : figure)
        point.y -= yBand;
    return figure;
}
