#include "scenes/home/HomePagesBuilder.h"

#include "home/HomeNavigater.h"
#include "scenes/home/HomePageButtonsBuilder.h"
#include "scenes/home/HubTabPagesBuilder.h"

namespace tritile {

void BuildHomePages(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  // The navigator switches these pages; the bar itself is built later,
  // over every page.
  if (!controller.GetComponent<HomeNavigater>()) controller.AddComponent<HomeNavigater>();
  BuildHomePageButtons(kit, canvas, controller);
  BuildHubTabPages(kit, canvas, controller);
}

}  // namespace tritile
