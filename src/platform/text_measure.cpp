#include "platform/text_measure.h"

#include <commctrl.h>

#include <cmath>

#include "platform/twips.h"
#include "platform/wide.h"

namespace kestrune {

HFONT CREATE_POINT_FONT(const wchar_t* face, double points, bool underline, BYTE charset, int dpi) {
    LOGFONTW font{};
    font.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72.0));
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

int CHECK_BOX_WIDTH(HWND check, HFONT font, std::u16string_view caption, int dpi) {
    SIZE ideal{0, 0};
    if (SendMessageW(check, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) && ideal.cx > 0) return ideal.cx;
    // The box, the gap after it and the caption.
    return SYSTEM_METRIC(SM_CXMENUCHECK, dpi) + 2 * SYSTEM_METRIC(SM_CXEDGE, dpi) + MEASURE_TEXT(font, caption).cx;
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
