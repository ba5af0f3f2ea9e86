#pragma once
#include <memory>
#include <string_view>

#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "shell/blattobjekte.h"

// An annotation drawing on the sheet: the plan's, the section's or the
// hydrograph diagram's. Its mouse messages go to the drawing's tools.
class tzeichnungsblatt final : public tblattobjekt {
public:
    explicit tzeichnungsblatt(std::unique_ptr<tdrwlet> z) : zeichnung_(std::move(z)) {}
    // The evaluation file's blocks go back to their keeper.
    ~tzeichnungsblatt() override;

    bool aktiv() const override { return zeichnung_->aktiv(); }
    bool gesichert() const override { return zeichnung_->gesichert(); }
    // Ends the drawing's pending action before a command of the program.
    void reset() override { zeichnung_->setzeundo(false); }
    tdrwlet* drwlet() override { return zeichnung_.get(); }
    bool wmmousemove(int x, int y) override { return zeichnung_->wmmousemove(x, y); }
    bool wmlbuttondown(int x, int y) override { return zeichnung_->wmlbuttondown(x, y); }
    bool wmlbuttonup(int x, int y) override { return zeichnung_->wmlbuttonup(x, y); }
    bool wmlbuttondblclk(int x, int y) override { return zeichnung_->wmlbuttondblclk(x, y); }
    bool wmrbuttondown(int x, int y) override { return zeichnung_->wmrbuttondown(x, y); }
    bool wmrbuttondblclk(int x, int y) override { return zeichnung_->wmrbuttondblclk(x, y); }
    // Keys and the right button's release reach the active drawing.
    bool wmkeydown(int taste) override { return zeichnung_->wmkeydown(taste, 0); }
    bool wmrbuttonup(int x, int y) override { return zeichnung_->wmrbuttonup(x, y); }

private:
    std::unique_ptr<tdrwlet> zeichnung_;
};

// The program's answers to the drawings: status bar, repaint, the view's
// own surface.
struct tshellzeichnungsumgebung final : tzeichnungsumgebung {
    void statustext(int teil, std::string_view text) override;
    void ansichtneuzeichnen() override;
    void ansichtdirekt(const std::function<void()>& zeichnen) override;
    void mauszeiger(tmauszeiger art) override;
    bool zeigerposition(int& x, int& y) override;
    void werkzeugfenstergeschlossen() override;
};
extern tshellzeichnungsumgebung shellzeichnungsumgebung;

// The three drawings as the view's creation makes them.
void zeichnungenanlegen();
