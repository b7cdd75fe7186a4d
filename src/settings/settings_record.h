#pragma once

#include <array>
#include <string>

namespace torlin::settings {

// Every user preference, held once by the program and changed in place by the
// windows; the settings file keeps it between runs.
struct Settings {
    // General.
    int languageIndex = 0;  // 0..9, English
    bool soundEffectsOn = true;
    bool musicOn = true;
    bool gifAnimationOn = true;
    bool flyingCardsOn = true;
    int clubDisplayMode = 1;   // 1 by score, 2 by rating
    bool networkGame = false;  // the network club file instead of the single-player one
    bool ownMouseCursor = true;
    int cardFlightSpeed = 4;  // 1..6
    int windowSize = 1;       // 1 small, 2 full screen, 3 average 1, 4 average 2, 5 large
    bool firstStartReported = true;
    bool worldStatisticsView = true;
    bool radioListFromServerFirst = true;
    int captionColourScheme = 1;  // 1..7
    bool newButtons = false;
    bool purpleAuxiliaryWindows = false;
    int auxiliaryWindowDesign = 2;  // 1..3
    int mainMenuDesign = 0;         // 0, 1
    int gameTableDesign = 0;        // 0, 1
    bool saluteOnButtons = false;
    bool saluteOnCards = false;

    // Cards and decks.
    int faceStyle = 0;  // 0..47
    int backStyle = 0;  // 0..12
    bool alwaysOneBack = false;

    // Game options.
    int initialScore = 25;  // 20, 25 or 30
    bool showCardsAtEndOfGame = true;

    // Fonts 1..4 at indexes 0..3: large, small, two special fonts.
    std::array<std::string, 4> fontNames = {"Comic Sans MS", "Comic Sans MS", "FixedSys",
                                            "Courier New"};
    std::array<int, 4> fontScales = {100, 100, 100, 100};  // percent, 50..150

    // Local-network game server.
    std::string serverIp = "127.0.0.1";
    std::string serverPort = "25666";

    int backgroundPicture = 2;  // 1..10
    int backgroundVariant = 0;  // 0..6

    std::string nameOfPlayer;  // last name entered in the login window

    // Online identity and service addresses (held deciphered). They stay empty
    // until a settings file has been read as far as the name of player: see
    // setOnlineDefaults.
    std::string worldTopTenAddress;
    std::string nick;         // at most 12 characters
    std::string countryCode;  // "1-001"
    std::string city;         // at most 15 characters
    std::string sex;          // "M" or "W"
    std::string statisticsAddress;

    // Deal recordings.
    bool saveGamesAsGif = false;
    int gifCaptureArea = 1;    // 1 the client area, 2 the screen under the window
    int gifFrameDelay = 1000;  // milliseconds, 10..5000

    friend bool operator==(const Settings&, const Settings&) = default;
};

// Gives the online identity and the two service addresses their defaults.
void setOnlineDefaults(Settings& settings);

}  // namespace torlin::settings
