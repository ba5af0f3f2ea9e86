#pragma once
#include <cstdint>

// Window and control style bits of in-memory dialog templates, named as in
// the Win32 headers; the portable builder writes them without <windows.h>.
namespace vorlagestil {

inline constexpr std::uint32_t ws_popup = 0x80000000, ws_child = 0x40000000, ws_visible = 0x10000000,
                               ws_disabled = 0x08000000, ws_caption = 0x00C00000, ws_border = 0x00800000,
                               ws_vscroll = 0x00200000, ws_sysmenu = 0x00080000, ws_tabstop = 0x00010000;
inline constexpr std::uint32_t ds_modalframe = 0x0080, ds_setfont = 0x0040, ds_center = 0x0800;
inline constexpr std::uint32_t ss_left = 0x0000;
inline constexpr std::uint32_t es_multiline = 0x0004, es_autovscroll = 0x0040, es_autohscroll = 0x0080,
                               es_wantreturn = 0x1000;
inline constexpr std::uint32_t bs_pushbutton = 0x0000, bs_defpushbutton = 0x0001, bs_autocheckbox = 0x0003,
                               bs_radiobutton = 0x0004, bs_groupbox = 0x0007;
inline constexpr std::uint32_t sbs_horz = 0x0000, sbs_vert = 0x0001;
inline constexpr std::uint32_t lbs_notify = 0x0001;
inline constexpr std::uint32_t cbs_dropdown = 0x0002, cbs_dropdownlist = 0x0003;

// Predefined control classes by atom.
inline constexpr std::uint16_t atombutton = 0x0080, atomedit = 0x0081, atomstatic = 0x0082, atomlistbox = 0x0083,
                               atomscrollbar = 0x0084, atomcombobox = 0x0085;

}  // namespace vorlagestil
