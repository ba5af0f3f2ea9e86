#pragma once
#include <memory>
#include <string_view>

#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "shell/blattobjekte.h"

// An annotation drawing on the sheet: the plan's, the section's or the
// hydrograph diagram's. The mouse tools come later; the drawing takes no
// mouse message yet.
class tzeichnungsblatt final : public tblattobjekt {
public:
    explicit tzeichnungsblatt(std::unique_ptr<tdrwlet> z) : zeichnung_(std::move(z)) {}

    bool aktiv() const override { return zeichnung_->aktiv(); }
    bool gesichert() const override { return zeichnung_->gesichert(); }
    // Ends the drawing's pending action before a command of the program.
    void reset() override { zeichnung_->setzeundo(false); }
    tdrwlet* drwlet() override { return zeichnung_.get(); }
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
};
extern tshellzeichnungsumgebung shellzeichnungsumgebung;

// The three drawings as the view's creation makes them.
void zeichnungenanlegen();
