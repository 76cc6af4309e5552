#pragma once
// The ranking service of the host. Scores are read from the saved state.

class LobiInterface {
public:
    static void presentRanking();
    // Sends "fecundity" (saved production per second, truncated toward zero)
    // and "door_tap" (saved tap count), both as 64-bit integers.
    static void sendRankingFirst();
    // Sends "reincarnation" (saved count) as a 64-bit integer.
    static void sendReincarnationRanking();

private:
    LobiInterface() = delete;
};
