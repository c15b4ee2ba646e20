// Our small stand-in for the platform's class library: everything at once.
#pragma once

#include "CString.h"
#include "Controls.h"
#include "DC.h"
#include "DateTime.h"
#include "Diagnostics.h"
#include "Dialog.h"
#include "FileDialog.h"
#include "GdiObjects.h"
#include "Menu.h"
#include "WinApp.h"
#include "Wnd.h"
