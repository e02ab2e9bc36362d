// A simulated driver core: one implementation of every object that the module expects of its host. The tests, the
// example, the benchmark and the fuzzer all use it. Every buffer has its exact size, so a sanitizer sees stray access.
#pragma once

#include "CBitmap.h"
#include "CBrush.h"
#include "CCallLog.h"
#include "CClip.h"
#include "CFont.h"
#include "CInstallHost.h"
#include "CModule.h"
#include "CPath.h"
#include "CPen.h"
#include "CRenderHost.h"
#include "Pictures.h"
