#pragma once
// A launched game past the tutorial, with the guest-visit notices caught
// instead of going to the host, that can leave the screen for a while.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameTest.h"
#include "app/VisitNoticeSender.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"

struct ShownNotice {
    std::string text;
    int delaySeconds;
    int id;
    bool operator==(const ShownNotice&) const = default;
};

class NoticeRecorder : public VisitNoticeSender {
public:
    void show(const std::string& text, int delaySeconds, int id) override {
        shown.push_back({text, delaySeconds, id});
    }
    void cancel(int id) override { cancelled.push_back(id); }
    std::vector<ShownNotice> shown;
    std::vector<int> cancelled;
};

class OfflineTest : public GameTest {
protected:
    explicit OfflineTest(GameHarness::Setup setup = {}) : GameTest(std::move(setup)) {}

    void SetUp() override {
        VisitNoticeSender::replace(&notices);
        launchGame({.openingTalkSeen = false, .loadingSheet = false});
        setInt("class01_count", 1);
        setText("fecundity", "10");
        setText("total_count", "5000");
        setText("current_count", "100");
        setInt("flower_guest_count", 3);
        // No guest on the stage, the next one due in 500 s.
        setBool("guest_now", false);
        setInt("guest_schedule_sec", 500);
        setInt("guest_gohome_sec", 0);
    }
    void TearDown() override { VisitNoticeSender::replace(nullptr); }

    // Goes to the background with the planned visits' random draws, stays
    // away `seconds` of wall-clock time and comes back.
    void awayFor(int64_t seconds, std::vector<uint32_t> visitDraws = {0, 0, 0, 0, 0}) {
        engine::Random::queue(visitDraws);
        game.session().enterBackground();
        engine::Clock::advance(seconds);
        game.session().enterForeground();
    }

    std::string text(const char* key) { return store().getStringForKey(key, "<none>"); }
    int integer(const char* key) { return store().getIntegerForKey(key, -12345); }

    NoticeRecorder notices;
};
