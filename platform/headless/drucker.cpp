/*
 * Plays a printer in memory: a device context turns document and page calls into job and page
 * records and logs them in the printer's protokoll. dcerzeugen makes the context, dokumentbeginnen
 * opens a job, and each page is begun, drawn on flaeche and ended before dokumentbeenden closes
 * the job. The context writes straight into the printer object, which must therefore outlive it.
 * Switches on the printer make chosen steps fail.
 */
#include "platform/headless/drucker.h"

namespace {

class theadlessdruckerdc : public tdruckerdc {
public:
    theadlessdruckerdc(theadlessdrucker& d, rdruckerkennwerte k) : d_(d), k_(k) {
        ++d_.offenedcs;
        ++d_.dcs;
        d_.protokoll.emplace_back("dc");
    }
    ~theadlessdruckerdc() override {
        // Only a job that was begun and not ended counts as discarded; a context without a job
        // leaves no such mark.
        if (job_ >= 0 && !d_.jobs[static_cast<std::size_t>(job_)].beendet) {
            d_.jobs[static_cast<std::size_t>(job_)].verworfen = true;
        }
        --d_.offenedcs;
        d_.protokoll.emplace_back("dcweg");
    }

    tzeichenflaeche& flaeche() override { return flaeche_; }
    rdruckerkennwerte kennwerte() override { return k_; }
    bool abbruchprozedursetzen(std::function<bool()> weiter) override {
        // On failure an earlier callback stays in place and nothing is logged.
        if (d_.abbruchprozedurscheitert) {
            return false;
        }
        weiter_ = std::move(weiter);
        d_.protokoll.emplace_back("abortproc");
        return true;
    }
    void abbruchprozedurentfernen() override {
        weiter_ = nullptr;
        d_.protokoll.emplace_back("abortproc weg");
    }
    bool dokumentbeginnen(std::string_view name) override {
        // Logged before the failure switch is read, so a refused start still shows in the
        // protocol.
        d_.protokoll.emplace_back("startdoc " + std::string(name));
        if (d_.startdocscheitert) {
            return false;
        }
        rdruckjob j;
        j.name = std::string(name);
        j.ausrichtung = d_.ausrichtungwert;
        j.kopien = d_.kopienwert.value_or(0);
        d_.jobs.push_back(std::move(j));
        // An index stays valid when jobs grows, where a pointer to the element could dangle.
        job_ = static_cast<int>(d_.jobs.size()) - 1;
        return true;
    }
    bool seitebeginnen() override {
        d_.protokoll.emplace_back("startpage");
        if (job_ < 0) {
            return false;
        }
        // Each page starts with an empty drawing list, otherwise it would also record the
        // primitives of the page before.
        flaeche_.liste.clear();
        job().seiten.emplace_back();
        return true;
    }
    bool seitebeenden() override {
        d_.protokoll.emplace_back("endpage");
        if (job_ < 0 || job().seiten.empty()) {
            return false;
        }
        // The page is stored before the callback and the failure switch are consulted, so it is
        // recorded as ended even when this call returns false.
        rdruckseite& s = job().seiten.back();
        s.primitive = flaeche_.liste;
        s.beendet = true;
        // The spooler asks the application between its chunks.
        if (weiter_) {
            ++d_.abbruchaufrufe;
            if (!weiter_()) {
                return false;
            }
        }
        // Pages count from 1 within the job: with 2 the second page fails, and 0 never matches
        // because a page exists here.
        return d_.endpagescheitertbei != static_cast<int>(job().seiten.size());
    }
    void dokumentbeenden() override {
        d_.protokoll.emplace_back("enddoc");
        if (job_ >= 0) {
            job().beendet = true;
        }
    }
    bool metadateiabspielen(const std::string& datei, int links, int oben, int rechts, int unten) override {
        d_.protokoll.emplace_back("metadatei " + datei);
        if (d_.abspielenscheitert || job_ < 0 || job().seiten.empty()) {
            return false;
        }
        // The present length of the list fixes the drawing order: after three primitives,
        // nachprimitiven is 3.
        job().seiten.back().metadateien.push_back({datei, links, oben, rechts, unten, flaeche_.liste.size()});
        return true;
    }
    bool skalierungsfaktor() override { return !d_.skalierungscheitert; }

private:
    rdruckjob& job() { return d_.jobs[static_cast<std::size_t>(job_)]; }
    theadlessdrucker& d_;
    rdruckerkennwerte k_;
    taufzeichnung flaeche_;
    std::function<bool()> weiter_;
    int job_ = -1;
};

}  // namespace

std::optional<int> theadlessdrucker::ausrichtung() {
    if (!einstellungen) {
        return std::nullopt;
    }
    return ausrichtungwert;
}

std::optional<int> theadlessdrucker::kopien() {
    if (!einstellungen) {
        return std::nullopt;
    }
    return kopienwert;
}

void theadlessdrucker::ausrichtungsetzen(int a) {
    if (einstellungen) {
        ausrichtungwert = a;
        protokoll.push_back("ausrichtung " + std::to_string(a));
    }
}

void theadlessdrucker::kopiensetzen(int k) {
    if (einstellungen) {
        kopienwert = k;
        protokoll.push_back("kopien " + std::to_string(k));
    }
}

bool theadlessdrucker::einrichten(tfensterid) {
    ++einrichtungsdialoge;
    if (einrichtungen.empty()) {
        return false;
    }
    // Copied, since pop_front destroys the queue's element.
    const reinrichtung e = einrichtungen.front();
    einrichtungen.pop_front();
    if (!e.ok) {
        return false;
    }
    namen = true;
    einstellungen = true;
    // Without a device name the printer and both sets of measures stay as they were.
    if (!e.geraet.empty()) {
        geraet = e.geraet;
        hoch = e.hoch;
        quer = e.quer;
    }
    return true;
}

std::unique_ptr<tdruckerdc> theadlessdrucker::dcerzeugen() {
    if (!namen || dcscheitert) {
        return nullptr;
    }
    // The measures are copied here, so a later change of orientation does not reach an open
    // context.
    return std::make_unique<theadlessdruckerdc>(*this, aktuellekennwerte());
}

int theadlessdrucker::gedrucktenseiten() const {
    int n = 0;
    for (const auto& j : jobs) {
        if (j.beendet) {
            n += static_cast<int>(j.seiten.size());
        }
    }
    return n;
}
