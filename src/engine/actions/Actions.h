#pragma once

// Every action and easing, for code that builds animations.
#include "engine/actions/Action.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Easing.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/TransformActions.h"
