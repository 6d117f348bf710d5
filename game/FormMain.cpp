#include "game/FormMain.h"

#include "game/GameHost.h"
#include "gfx/clsDDSprite7.h"
#include "gfx/clsDDSurface7.h"
#include "gfx/clsDirectDraw7.h"
#include "music/clsDMSequence8.h"
#include "music/clsDirectMusic8.h"

FormMain::FormMain(GameHost& host) : host_(host) {}

FormMain::~FormMain() = default;
