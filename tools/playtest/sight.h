#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"

// What a player can see and reach in the current run.
namespace tg {

// The active objects that a path names, in tree order. Each name is anywhere below the one before it, and "Name#2"
// keeps only the second of those that the path has matched so far.
std::vector<Object*> FindVisible(std::string_view path);
// The first of them that can be reached, or null.
Object* FindReachable(std::string_view path);

// Where the middle of an object of the interface or of the world is on the screen.
Vec2 ScreenCenter(const Object& object);
// A point where a press goes to the object, or nothing when it is covered or out of view.
std::optional<Vec2> ReachPoint(const Object& object);
// Every object that takes a press or a drag and can be reached.
std::vector<Object*> ReachableControls();

// The words of the object's text, or of the first text below it.
std::optional<std::string> TextOf(const Object& object);
// The controls and texts on the screen, a line each.
std::string DescribeScreen();

}  // namespace tg
