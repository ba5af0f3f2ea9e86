/*
 * Answers colour and file dialogs from queues, noting each request on entry, so cancelled ones are
 * recorded too and with the values they came in with.
 */
#include "platform/headless/standarddialoge.h"

bool theadlessstandarddialoge::farbdialog(tfensterid, rcolor_ext& farbe, std::array<std::uint32_t, 16>&,
                                           std::string_view titel) {
    farbtitel.emplace_back(titel);
    farbstart.push_back(farbe);
    if (farbantworten.empty()) {
        return false;
    }
    const auto a = farbantworten.front();
    farbantworten.pop_front();
    // A queued cancel is used up but leaves the caller's colour alone.
    if (a.ok) {
        farbe = a.farbe;
    }
    return a.ok;
}

bool theadlessstandarddialoge::dateidialog(rdateidialog& d) {
    dateidialoge.push_back(d);
    // Returns before the queue is touched, so waiting answers stay for later dialogs.
    if (dateidialogscheitert) {
        return false;
    }
    d.texteangezeigt = !d.altstil && d.art != tdateidialogart::bild;   // as the system dialog's hook
    if (dateiantworten.empty()) {
        return false;
    }
    const auto a = dateiantworten.front();
    dateiantworten.pop_front();
    if (a.ok) {
        d.puffer = a.puffer;
        d.filterindex = a.filterindex;
    }
    return a.ok;
}
