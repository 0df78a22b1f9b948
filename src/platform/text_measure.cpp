#include "platform/text_measure.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>

#include "core/units.h"
#include "platform/twips.h"
#include "platform/wide.h"

namespace kestrune {

HFONT CREATE_POINT_FONT(const wchar_t* face, double points, bool underline, BYTE charset, int dpi) {
    LOGFONTW font{};
    font.lfHeight = FONT_HEIGHT_OF_POINTS(points, dpi);
    font.lfWeight = FW_NORMAL;
    font.lfUnderline = underline ? TRUE : FALSE;
    font.lfCharSet = charset;
    font.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

int LINE_HEIGHT(HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return 0;
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    const BOOL measured = GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    return measured ? metrics.tmHeight : 0;
}

namespace {

// The font's average character width in pixels, 4 dialog units, as Microsoft
// reckons it for a dialog's own font (KB 125681): the 52 Latin letters'
// width over 52, rounded.
int AVERAGE_CHAR_WIDTH(HFONT font) {
    return (MEASURE_TEXT(font, u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").cx / 26 + 1) / 2;
}

}  // namespace

int CHECK_BOX_WIDTH(HWND check, HFONT font, std::u16string_view caption, int dpi) {
    // The caption starts after the box and a gap that grows with the font:
    // 12 dialog units from the control's left edge, where Microsoft's layout
    // puts a check box's text, and never nearer than two edges after the box.
    const int edge = SYSTEM_METRIC(SM_CXEDGE, dpi);
    const int caption_left =
        std::max(SYSTEM_METRIC(SM_CXMENUCHECK, dpi) + 2 * edge, MulDiv(12, AVERAGE_CHAR_WIDTH(font), 4));
    // An edge to spare after the caption, for the focus rectangle around it.
    const int measured = caption_left + MEASURE_TEXT(font, caption).cx + edge;
    // Windows documents an ideal size for push buttons only: a check box
    // answers with the size it has, which a larger font has outgrown and a
    // smaller one would never give back. So it is asked at the measured
    // width; where it asks for more than that, as a theme may, it gets it.
    RECT rect{};
    GetWindowRect(check, &rect);
    SetWindowPos(check, nullptr, 0, 0, measured, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    SIZE ideal{0, 0};
    if (SendMessageW(check, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) && ideal.cx > measured) {
        return ideal.cx;
    }
    return measured;
}

SIZE MEASURE_TEXT(HFONT font, std::u16string_view text) {
    SIZE size{0, 0};
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return size;
    HGDIOBJ old = SelectObject(dc, font);
    const std::wstring wide = WIDE(text);
    RECT rect{0, 0, 0, 0};
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, old);
    DeleteDC(dc);
    size.cx = rect.right - rect.left;
    size.cy = rect.bottom - rect.top;
    return size;
}

}  // namespace kestrune
