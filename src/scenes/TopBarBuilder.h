#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/Timer.h"
#include "scenes/SceneKit.h"

namespace tritile {

// How a panel of a scene is built (every *Builder in this folder follows
// it, and so will each page of the home hub):
//  - one function builds one panel, with its children, under the parent it
//    is given, and returns a struct of the references it made: the objects
//    and components other parts of the scene wire to or reach by code;
//  - the panel's positions and sizes are named constants of its builder,
//    in canvas units, so one place says where the panel's pieces sit;
//  - a builder wires only inside its panel. What links panels (a button of
//    one opening a popup of another, a manager's reference to a text) is
//    set by the scene function from the returned structs, so the scene
//    function reads as the list of its panels plus their wiring;
//  - fixed labels get their string with SceneKit::Localize; texts written
//    at run time are left to the component that writes them.
// The scene function calls the builders in the order the panels are drawn,
// back to front, and in that order their components start.
//
// The top bar: the level caption (with the tile types below it in a debug
// run), the settings and shop buttons and the star timer. Both buttons are
// returned without a handler, as what they open is built later.
struct TopBar {
  engine::Handle<engine::GameObject> bar;
  engine::Handle<engine::Text> caption;
  engine::Handle<engine::Text> tileTypesCaption;
  engine::Handle<engine::Button> settingsButton;
  engine::Handle<engine::Button> shopButton;
  engine::Handle<Timer> timer;
};

TopBar BuildTopBar(SceneKit& kit, engine::GameObject& canvas, bool debug);

}  // namespace tritile
