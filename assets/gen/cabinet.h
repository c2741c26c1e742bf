// The cabinet front, shared with the jackpot lights, which must match the cabinet behind them.
#pragma once

#include <QImage>

QImage drawCabinet();
QImage drawJackpotLight(const QImage& cabinet, int state);  // 0 unlit, 1 glare left, 2 glare right
