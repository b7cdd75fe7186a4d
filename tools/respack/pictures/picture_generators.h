#pragma once

#include "respack/resource_set.h"

namespace torlin::respack::pictures {

// The program's own pictures, one family each.
ResourceSet blankPicture();
ResourceSet cardMarks();
ResourceSet deckIcons();
ResourceSet tableFrames();
ResourceSet scoreBoards();
ResourceSet turnPointers();
ResourceSet stars();
ResourceSet speechBars();
ResourceSet timerIcons();
ResourceSet buttonFaces();
ResourceSet menuPictures();
ResourceSet menuAnimations();
ResourceSet menuClockArt();
ResourceSet captions();
ResourceSet medals();
ResourceSet cursors();
// Every country's flag, the options window's language flags, the man and the woman.
ResourceSet flags();
ResourceSet sexIcons();

// The notice bar and the table behind a recorded deal.
ResourceSet recordingPictures();

// The main menu's two gifts, the adverts window's bars and its refresh button.
ResourceSet advertPictures();

// The calendar library: the page, the zodiac signs, the Eastern years and the holidays.
ResourceSet calendarPictures();
// The radio library: on/off and volume pictures, the logo frame and every station's logo.
ResourceSet radioLibrary();
// The menu's radio on its shelf with its three state lights, and the MP3 player's buttons.
ResourceSet radioShelf();
ResourceSet musicPlayerButtons();

// The design library: the second main-menu background and the click salute.
ResourceSet lilacBackground();
ResourceSet touchSalute();

}  // namespace torlin::respack::pictures
