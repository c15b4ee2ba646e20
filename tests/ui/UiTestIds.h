// Dialog templates and control ids of the interface tests.
#pragma once

#define IDD_SKIN_TEST 9100
#define IDD_LAYER_TEST 9200
#define IDC_GO 9201
#define IDC_CHECK 9202
#define IDC_SLIDER 9203
#define IDC_COMBO 9204
#define IDC_EDIT 9205
