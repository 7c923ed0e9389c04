#pragma once

#include <QString>
#include <array>

// The links file's tables as the file numbers them: web addresses W1..W5,
// media button captions B1..B3 and media paths M1..M3 (index 0 is entry 1).
// All empty until a line sets them. The windows ask for an entry by what it
// is for.
struct LinkEntries {
    std::array<QString, 5> web;
    std::array<QString, 3> buttons;
    std::array<QString, 3> media;

    // The welcome window's link, its media button's caption (the button is
    // hidden without one) and the file that button opens.
    const QString& welcomeLink() const { return web[0]; }
    const QString& welcomeMediaCaption() const { return buttons[0]; }
    const QString& welcomeMedia() const { return media[0]; }
    // The information window's link.
    const QString& informationLink() const { return web[1]; }
    // The closing window's "MORE TESTIMONIALS" and "Click Here !" links.
    const QString& testimonialsLink() const { return web[2]; }
    const QString& clickHereLink() const { return web[3]; }
    // The Next Step page's first and second media buttons.
    const QString& firstNextStepCaption() const { return buttons[1]; }
    const QString& firstNextStepMedia() const { return media[1]; }
    const QString& secondNextStepCaption() const { return buttons[2]; }
    const QString& secondNextStepMedia() const { return media[2]; }
};

// Error text, empty on success; entries read before an error stay.
QString readLinksFile(const QString& path, LinkEntries& out);
