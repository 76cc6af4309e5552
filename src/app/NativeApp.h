#pragma once
// The launch hook the host calls once when the native library starts.

class GameApp;

// Creates the one GameApp (a second call keeps the first) and returns it.
GameApp* nativeAppInit();
