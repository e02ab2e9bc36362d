// The example's page: A4 at 600 dpi, drawn one band at a time.
#pragma once

#include "hostsim/HostSim.h"

#include <string_view>

inline constexpr int32_t kPageWidth = 4960;
inline constexpr int32_t kPageHeight = 7016;

class CPage {
public:
    CPage(glimo::CApiRender& renderObject, hostsim::CRenderHost& renderHost);

    // Draws the whole page, moved up by the band's top. The module clips away what misses the band.
    void DrawBand(hostsim::CBitmap& band, int32_t top);

private:
    // These take the page's coordinates.
    void Fill(hostsim::CBrush brush, const glimo::RECT& rect);
    void DrawPhotograph(glimo::POINT corner, glimo::POINT extent, hostsim::CClip* clip = nullptr);
    void FillPath(const hostsim::Figure& figure, uint32_t color);
    void StrokePath(const hostsim::Figure& figure, hostsim::CPen pen);
    void Write(std::u16string_view text, glimo::POINT baseline, float scale, uint32_t color);

    hostsim::Figure InBand(hostsim::Figure figure) const;

    glimo::CApiRender& render;
    hostsim::CRenderHost& host;
    hostsim::CBitmap photograph = hostsim::MakePhotograph(1040, 600, 24);
    hostsim::CBitmap* pBand = nullptr;
    int32_t yBand = 0;
};
