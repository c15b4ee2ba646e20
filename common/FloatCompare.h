// Float comparisons with the tolerance 0.01: values closer than that are equal.
#pragma once

bool FloatEqual(float a, float b);
bool FloatGreater(float a, float b);
bool FloatGreaterOrEqual(float a, float b);
bool FloatLess(float a, float b);
bool FloatLessOrEqual(float a, float b);
