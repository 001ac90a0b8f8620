// The numbered vocabulary `textos` (1..117): a plain table of the texts in force. Filling it
// for a language is game/i18n's work; the core only reads it (the class titles, fresh players).
// Code names a text by its key in `Texto`; the numbers are the vocabulary's own, the ones the
// language tables are written in.
#pragma once
#include <array>
#include <string>

namespace zelmor {

// The key of each text, with its English words. Numbers missing from the list have no text.
enum class Texto : int {
    None = 0,                 // no text: reads as ""
    Play = 1,                 // "Play"
    TimeAttack = 2,           // "Time Attack"
    Ranking = 3,              // "Ranking"
    Level = 4,                // "Level"
    Time = 5,                 // "Time"
    NewRecord = 6,            // "New Record !"
    Edit = 7,                 // "Edit"
    Ok = 8,                   // "Ok"
    Player = 9,               // "Player"
    SelectPlayer = 10,        // "Select player"
    NewPlayer = 11,           // "New player"
    EditPlayer = 12,          // "Edit player"
    Delete = 13,              // "Delete"
    RankingTitle = 14,        // "Ranking"
    AddFriends = 15,          // "Add Friends"
    Exit = 16,                // "Exit"
    Name = 17,                // "Name"
    YourName = 18,            // "Your name"
    DeletePlayer = 19,        // "Delete Player"
    SureToDelete = 20,        // "Are you sure to delete this player?"
    No = 21,                  // "No"
    Yes = 22,                 // "Yes"
    Resume = 23,              // "Resume"
    GamePaused = 25,          // "Game paused"
    ChineseTraditional = 26,  // "繁體中文"
    RetryThisLevel = 32,      // "Do you want retry this level ?"
    TryAgain = 33,            // "Try again"
    BuyTryAgain = 34,         // "Do you want buy one unit of 50 Try again for 0,99 $ ?"
    WaitForBlacksmith = 35,   // "Wait for the blacksmith make more..."
    NextIn = 36,              // "Next in"
    GetHorseshoes = 37,       // "Get horseshoes"
    Connect = 38,             // "Connect"
    BuyHorseshoes = 39,       // "Do you want buy one unit of 50 Horseshoes for 0,99 $ ?"
    FullOfHorseshoes = 40,    // "Full of horseshoes"
    YouNeedHorseshoes = 41,   // "You Need Horseshoes!"
    ScoreOnThisDevice = 42,   // "This player best score will be visible on this device on..."
    ScoreOnline = 43,         // "Only the best score of this player will be visible online."
    Settings = 44,            // "Settings"
    English = 45,             // "English"
    Spanish = 46,             // "Español"
    French = 47,              // "Français"
    German = 48,              // "Deutsch"
    Italian = 49,             // "Italiano"
    Portuguese = 50,          // "Português"
    Dutch = 51,               // "Nederlands"
    Polish = 52,              // "Polski"
    Greek = 53,               // "ελληνικά"
    Turkish = 54,             // "Türkçe"
    Russian = 55,             // "русский"
    Japanese = 56,            // "日本語"
    Korean = 57,              // "한국어"
    ChineseSimplified = 58,   // "简体中文"
    Thai = 59,                // "ไทย"
    Arabic = 60,              // "العربية"
    ThinkInL = 61,            // "Think in ' L ' shape..."
    HowToPlay = 62,           // "Paint all white cells as quickly as possible by way of t..."
    OriginalIdea = 63,        // "Original idea & development"
    RateQuestion = 64,        // "Do you like Zelmor and think it's a game that deserves 5..."
    ThanksForSupport = 65,    // "Thanks for your support !"
    RateReward = 66,          // "If you make it know now at the " + nombretienda + ", we ..."
    AnotherTime = 67,         // "Another time"
    WriteReview = 68,         // "Write review"
    NewVersion = 69,          // "New Zelmor version available !"
    UpgradeToPlay = 70,       // "Upgrade the game to play."
    Upgrade = 71,             // "Upgrade"
    Disregard = 72,           // "Disregard"
    TransactionFailed = 73,   // "Transaction failed, type:"
    ShareIn = 74,             // "Share in"
    PurchasesUnavailable = 75,// "Store purchases are not available"
    Failed = 76,              // "Failed"
    Wait = 77,                // "Wait"
    Rookie = 78,              // "Rookie"
    Beginner = 79,            // "Beginner"
    Intermediate = 80,        // "Intermediate"
    Advanced = 81,            // "Advanced"
    Senior = 82,              // "Senior"
    Expert = 83,              // "Expert"
    Pro = 84,                 // "Pro"
    Master = 85,              // "Master"
    UnlockAtLevel7 = 86,      // "Complete level 7 to unlock !"
    OnlyForPlayer1 = 87,      // "Only available for Player 1 !"
    TimeRecord = 88,          // "Time Record !"
    Unlimited = 89,           // "Unlimited"
    BuyNow = 90,              // "Buy Now"
    UnlimitedPlay = 91,       // "Unlimited Play"
    GoldMedal = 92,           // "Gold Medal"
    SilverMedal = 93,         // "Silver Medal"
    BronzeMedal = 94,         // "Bronze Medal"
    EarnGold = 95,            // "Earn a gold medal."
    EarnSilver = 96,          // "Earn a silver medal."
    EarnBronze = 97,          // "Earn a bronze medal."
    Biggest15 = 98,           // "Complete the biggest board in 15 seconds or less."
    Biggest20 = 99,           // "Complete the biggest board in 20 seconds or less."
    Biggest25 = 100,          // "Complete the biggest board in 25 seconds or less."
    Biggest30 = 101,          // "Complete the biggest board in 30 seconds or less."
    Biggest35 = 102,          // "Complete the biggest board in 35 seconds or less."
    Biggest40 = 103,          // "Complete the biggest board in 40 seconds or less."
    WinMaster = 104,          // "Win the Master player."
    WinPro = 105,             // "Win the Pro player."
    WinExpert = 106,          // "Win the Expert player."
    Achievements = 107,       // "Achievements"
    NewZelmorRecord = 108,    // "New Zelmor Record!!!"
    IScored = 109,            // "I scored "
    ICompletedBiggest = 110,  // "I completed the biggest board in "
    Points = 111,             // " points!"
    Seconds = 112,            // " seconds!"
    CanYouDoBetter = 113,     // "Can you do better? ;-)"
    Share = 114,              // "Share"
    RemoveAds = 115,          // "Remove Ads"
    AndMore = 116,            // "& more..."
    GameOver = 117,           // "Game over"
};

// The title of player class `clase` (1 Rookie .. 8 Master), also the name of ghost `clase`.
constexpr Texto tituloClase(int clase) { return Texto(int(Texto::Wait) + clase); }

class Textos {
public:
    static constexpr int kSize = 117;
    const std::string& operator[](Texto t) const { return numero(int(t)); }
    // By the vocabulary's number, for whoever walks the whole table; an index with no text (or
    // out of range) reads as "".
    const std::string& numero(int i) const {
        static const std::string empty;
        return (i >= 1 && i <= kSize) ? t_[size_t(i)] : empty;
    }
    void set(int i, std::string text) {
        if (i >= 1 && i <= kSize) t_[size_t(i)] = std::move(text);
    }
    void clear() { t_.fill({}); }

private:
    std::array<std::string, kSize + 1> t_{};
};

}  // namespace zelmor
