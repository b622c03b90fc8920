#pragma once

// Work on a picture split into horizontal bands that run at the same time: the
// calling thread and a few threads kept for the globes' renders each take the
// next band left until none is. Each band touches only its own rows, so the
// picture is the one a single pass would paint.

#include <functional>

// How many bands a picture of this height is split into: up to four, none
// thinner than 64 rows, and one on a single core or when parallel work is
// switched off.
int RenderBandCount(int height);
// Rows [top, bottom) of band `band` out of `count` over `height` rows.
void RenderBandRows(int band, int count, int height, int &top, int &bottom);
// Runs work(band) for every band and returns when all are done. An exception
// thrown by a band is thrown again here once the others have finished.
void RunRenderBands(int count, const std::function<void(int band)> &work);
// Switches the parallel work off (false) for comparisons; on by default.
void SetParallelRenders(bool on);
