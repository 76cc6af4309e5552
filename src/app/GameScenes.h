#pragma once
// Fills the scene registry with every scene of the game.

void registerGameScenes();
