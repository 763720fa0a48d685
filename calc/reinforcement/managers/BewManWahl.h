// Which manager edits the active item of a component: an item of Typ "User" the user manager,
// else the manager of the component key.
#pragma once

#include "calc/reinforcement/managers/BewMan.h"

#include <memory>

// Null when the key has no manager.
std::unique_ptr<BewMan> BewManWaehlen(const Ttext& typ, const Ttext& bauteil);
