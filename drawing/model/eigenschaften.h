#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "drawing/model/objekt_drwlet.h"

// The object property dialogs: the dialog of each kind is a member of the
// object (tobjekt_drwlet::edit, editknot and the point dialogs); these are
// the free parts.

// x, or x + "/" + y when the two unit texts differ.
std::string einheitentext(const std::string& x, const std::string& y);
// The font-slot list of a text dialog: slot 0's set first, then every
// loaded slot from 2 with its style; slots[i] is the slot of entry i + 1,
// vorwahl the entry of aktslot (1 when it is not listed).
std::string schriftslotliste(int aktslot, std::vector<int>& slots, int& vorwahl);
// Every ".", "-" and "," as the date separator of the object model.
std::string datumstextnormieren(std::string_view text);
// The object model's date format as a pattern of the date routine.
rdatumsmuster datumsmuster();

// The end points of a line by radius and angle, and by offsets: the
// values are changed on OK only.
void polarkoordinatendialog(double& x1, double& x2, double& y1, double& y2, const std::string& unit);
void deltakoordinatendialog(double& x1, double& x2, double& y1, double& y2, const std::string& unit);

// Clamps of the dialogs when reading back.
float stiftbreitegeklemmt(float w, bool gefuellt);
float masslinienrmag(double groessemm);
