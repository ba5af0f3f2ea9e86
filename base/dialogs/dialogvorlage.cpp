/*
 * Turns the described items and frames into the bytes of an in-memory Win32 dialog template.
 * tdialogvorlage appends words, coordinates and texts to a byte vector, and builddialogtemplate
 * calls it in the fixed order of the format: header, items, then frames. Before that it shrinks
 * the description to the screen, and it changes the stored coordinates in place, so layout has to
 * be finished by then. An empty result means that no dialog can be shown.
 */
#include <algorithm>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/diazuvointern.h"
#include "base/dialogs/dialogstile.h"
#include "base/textcodec.h"

using namespace diazuvointern;

namespace {

// Window styles of the template and of its frames.
using namespace vorlagestil;
// ds_setfont announces the point size and font name that follow the title; the flag and those two
// fields belong together.
constexpr std::uint32_t dialogstil = ws_popup | ws_visible | ws_caption | ds_center | ds_modalframe | ds_setfont;
constexpr std::uint32_t rahmenstil = ws_child | ws_visible | bs_groupbox;

}  // namespace

// Low byte first, whatever the host's byte order: 0x0081 is stored as 81 00.
void tdialogvorlage::wort(std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void tdialogvorlage::dwort(std::uint32_t v) {
    wort(static_cast<std::uint16_t>(v));
    wort(static_cast<std::uint16_t>(v >> 16));
}

void tdialogvorlage::kurz(int v) {
    // Template coordinates are 16-bit; larger values are held at the edge.
    v = std::clamp(v, -32768, 32767);
    wort(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
}

// An item header has to start on a 4-byte boundary counted from the start of the template, so this
// runs before each item and frame and not after the last one.
void tdialogvorlage::ausrichten() {
    while (b.size() % 4 != 0) b.push_back(0);
}

void tdialogvorlage::text(std::string_view s) {
    // A byte that is no UTF-8 becomes U+FFFD: a stray byte must not turn
    // into a zero word, which would end the text early.
    for (const char16_t e : utf8zuutf16(s, tfehlerbyte::ersatzzeichen)) {
        wort(e);
    }
    wort(0);
}

// Returns an empty vector for a spoiled description or a template that is too large; doit then
// reports dialognichterzeugt.
std::vector<std::uint8_t> tdialogbauer::builddialogtemplate(bool arial) {
    if (beschreibungfehlerhaft) {
        return {};
    }
    const rbasis bu = basiseinheiten();
    const tdialogvermessung vermessung(arial);
    xb1 = std::max(xb1, 5);
    yb1 = std::max(yb1, 5);
    // Screen fit: the builder width in pixels of the dialog's font against
    // the usable screen in pixels.
    const double pixelbreite = vermessung.pixelbreite(xb2);
    if (diamaxscreenx > 0 && pixelbreite > diamaxscreenx) {
        // Width and height have separate factors, so the dialog may change its proportions. With
        // basisx 8 and characters 6 wide, 1600 units are 1200 pixels; on a screen of 800 the
        // factor is 2/3 and xb2 becomes 1067. The font keeps its size.
        const double fx = diamaxscreenx / pixelbreite;
        xb2 = runden(xb2 * fx);
        for (int i = 1; i <= anz; ++i) {
            a[i].x1 = runden(a[i].x1 * fx);
            a[i].x2 = runden(a[i].x2 * fx);
        }
        for (int k = 1; k <= anzumrahmung; ++k) {
            umrahmung[k].xl = runden(umrahmung[k].xl * fx);
            umrahmung[k].xr = runden(umrahmung[k].xr * fx);
        }
    }
    const double pixelhoehe = vermessung.pixelhoehe(yb2);
    if (diamaxscreeny > 0 && pixelhoehe > diamaxscreeny) {
        const double fy = diamaxscreeny / pixelhoehe;
        yb2 = runden(yb2 * fy);
        for (int i = 1; i <= anz; ++i) {
            a[i].y1 = runden(a[i].y1 * fy);
            a[i].y2 = runden(a[i].y2 * fy);
        }
        for (int k = 1; k <= anzumrahmung; ++k) {
            umrahmung[k].yo = runden(umrahmung[k].yo * fy);
            umrahmung[k].yu = runden(umrahmung[k].yu * fy);
        }
    }
    // Counted afresh for mywillalletasten, which leaves the arrow keys to multi-line fields.
    anzmultivorhanden = false;
    for (int i = 1; i <= anz; ++i) {
        if (a[i].anzmulti > 0) anzmultivorhanden = true;
    }
    // 64-bit steps: coordinates come from callers and must not overflow.
    const auto hx = [&](long long u) { return runden(static_cast<double>(u * 4 / 8) * bu.x / 8.0); };
    const auto hy = [&](long long v) { return runden(static_cast<double>(v * 8 / 16) * bu.y / 16.0); };

    tdialogvorlage v;
    v.dwort(dialogstil | (mitclosebutton == schalterja ? ws_sysmenu : 0));
    v.dwort(0);
    // Must equal the number of entries written below. Both loops write exactly one entry per
    // element, so an unknown kind still gets one.
    v.wort(static_cast<std::uint16_t>(anz + anzumrahmung));
    v.kurz(runden(20.0 * bu.x / 8));
    v.kurz(runden(20.0 * bu.y / 16));
    v.kurz(hx(static_cast<long long>(xb2) - xb1 + 26));
    v.kurz(hy(static_cast<long long>(yb2) - yb1 + 26));
    v.wort(0);                                  // no menu
    v.wort(0);                                  // default class
    v.text(dialogname);
    const rdialogschrift schrift = dialogvorlageschrift(arial);
    v.wort(static_cast<std::uint16_t>(schrift.punkte));
    v.text(schrift.name);
    for (int i = 1; i <= anz; ++i) {
        rdiazuvo& it = a[i];
        const int k = it.art;
        std::uint16_t klasse = atomstatic;
        std::uint32_t stil = ws_child | ws_visible;
        std::string text = ohnefolgeblanks(it.stri);
        int e = 0;
        if (k == dialogart::text) {
            stil |= ss_left;
        } else if (k >= dialogart::ganzzahlfeld && k <= dialogart::textfeld) {
            klasse = atomedit;
            stil |= ws_border | ws_tabstop | es_autohscroll;
            if (it.anzmulti > 0) {
                stil |= es_multiline | es_autovscroll | es_wantreturn;
                std::string mit;
                for (char c : text) {
                    // Multi-line fields keep '|' as their line end in the description, while the
                    // control expects carriage return and line feed.
                    if (c == '|') mit += "\r\n"; else mit += c;
                }
                text = mit;
            }
            // Raises the field by 2 units in the template alone; it.y1 stays as it is.
            e = 2;
        } else if (k == dialogart::kreuzan || k == dialogart::kreuzaus) {
            klasse = atombutton;
            bool inGruppe = false;
            for (int g = 1; g <= bauart.gruppen; ++g) {
                for (int c = 1; c <= diazuvomaxgruppenglieder; ++c) {
                    if (nn[g][c] == i) inGruppe = true;
                }
            }
            // Group members get the style that doesn't switch by itself, because wmcommand sets
            // and clears their marks. A box outside the groups toggles on its own.
            stil |= inGruppe ? bs_radiobutton : bs_autocheckbox;
        } else if (istknopfart(k)) {
            klasse = atombutton;
            stil |= k == dialogart::ok ? bs_defpushbutton : bs_pushbutton;
            it.y1 -= 2;
            it.y2 -= 2;
        } else if (k == dialogart::bild) {
            it.y1 -= 16;
            it.y2 -= 16;
        } else if (k == dialogart::rollbalkenwaagrecht || k == dialogart::rollbalkensenkrecht) {
            klasse = atomscrollbar;
            stil |= k == dialogart::rollbalkensenkrecht ? sbs_vert : sbs_horz;
        } else if (istliste(k)) {
            klasse = atomlistbox;
            stil |= ws_border | ws_vscroll | lbs_notify;
        } else if (k == dialogart::combo) {
            klasse = atomcombobox;
            stil |= ws_vscroll | cbs_dropdownlist;
        } else if (k >= dialogart::comboganzzahl && k <= dialogart::combotext) {
            klasse = atomcombobox;
            stil |= ws_vscroll | cbs_dropdown;
        } else {
            // Colour fields and unknown kinds: a static of zero size.
            it.x2 = it.x1;
            it.y2 = it.y1;
            text.clear();
        }
        if (!it.istaktiv) {
            stil |= ws_disabled;
        }
        v.ausrichten();
        v.dwort(stil);
        v.dwort(0);
        v.kurz(hx(static_cast<long long>(it.x1) + 20));
        v.kurz(hy(static_cast<long long>(it.y1) - e + 20));
        v.kurz(hx(static_cast<long long>(it.x2) - it.x1));
        // Each line of a multi-line field adds 8 units of height.
        v.kurz(hy(static_cast<long long>(it.y2) - it.y1 + 8LL * it.anzmulti));
        // wmcommand subtracts the 100 again to find the item. The offset keeps items clear of the
        // system ids such as 2 for cancel.
        v.wort(static_cast<std::uint16_t>(i + 100));
        // 0xFFFF says that a class atom follows instead of a class name.
        v.wort(0xFFFF);
        v.wort(klasse);
        v.text(text);
        v.wort(0);                              // no creation data
    }
    const auto rx = [&](long long u) { return runden(runden(static_cast<double>(u) * 4 / 8.0) * bu.x / 8.0); };
    const auto ry = [&](long long w) { return runden(runden(static_cast<double>(w) * 8 / 16.0) * bu.y / 16.0); };
    for (int k = 1; k <= anzumrahmung; ++k) {
        const rumrahmungzuvo& r = umrahmung[k];
        v.ausrichten();
        v.dwort(rahmenstil);
        v.dwort(0);
        v.kurz(rx(static_cast<long long>(r.xl) + 20));
        v.kurz(ry(static_cast<long long>(r.yo) + 20));
        v.kurz(rx(static_cast<long long>(r.xr) - r.xl));
        v.kurz(ry(static_cast<long long>(r.yu) - r.yo));
        v.wort(static_cast<std::uint16_t>(anz + k));
        v.wort(0xFFFF);
        v.wort(atombutton);
        v.text(r.txt);
        v.wort(0);
    }
    if (v.b.size() > static_cast<size_t>(bauart.vorlagebytes)) {
        return {};
    }
    // The move is spelled out because b is a member of v; a plain return would copy the bytes.
    return std::move(v.b);
}
