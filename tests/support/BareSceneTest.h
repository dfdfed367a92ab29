/*
 * Lets a test load a small scene from text and step it by hand at a fixed sixtieth of a second per
 * frame. Faults are collected from the log as they happen, and the destructor checks them last, so
 * those raised while the scene is cleared count too.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/content/ContentNode.h"
#include "platform/device/Log.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

/// The scene runtime alone, with no application round it. A fault that the test does not take fails it.
class BareSceneTest : public testing::Test, public Tracked {
protected:
    BareSceneTest() {
        Log::OnMessage.Add(this, [this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Fault) _faults.push_back(message);
        });
    }
    ~BareSceneTest() override {
        Scene::Clear();
        ::Run::End();
        EXPECT_THAT(_faults, testing::IsEmpty());
    }

    static void Load(const std::string& objects) {
        Scene::LoadNow("Test", ContentNode::Parse("<Scene>" + objects + "</Scene>", "Test.xml"));
    }
    static Ref<SceneObject> Find(std::string_view path) { return Scene::Root().Find(path); }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Time::Advance(1.f / 60);
            Scene::Update();
            Scene::LateUpdate();
            Scene::EndFrame();
        }
    }
    // Empties the list as it returns it, so a test that expects a fault must call this before it
    // ends.
    std::vector<std::string> TakeFaults() { return std::exchange(_faults, {}); }

private:
    std::vector<std::string> _faults;
};
