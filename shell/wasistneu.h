#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The program's change log as numbered pages of text lines, shown page by
// page in a dialog and copied to the clipboard as text.
class twasistneu {
public:
    twasistneu(std::string nprogname, std::string nversionsnr);

    // A line for the last page; the first line makes page 1.
    void myadd(std::string_view ns);
    // A new page, also when the one before stayed empty.
    void neuer();
    // The viewer on the newest page; nothing without pages.
    void whatsnew(bool menue);

    int anza = 0;                              // pages
    std::vector<std::vector<std::string>> liste;   // page p in entry p; entry 0 stays empty

private:
    std::string progname_, versionsnr_;
    void klemmbrettkopieren() const;
};

extern std::unique_ptr<twasistneu> wasistneu;

// The program's own change log into the viewer.
void wasistneufuellen(twasistneu& w);
