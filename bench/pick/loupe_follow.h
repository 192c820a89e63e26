#pragma once
// The pick's loupe behind a fast pointer, in this process: the desktop copied as the command
// copies it, the pick shown on every monitor, and the pointer moved through the XTest extension,
// from a thread and a connection of its own, a thousand times a second (a gaming mouse's rate)
// round a circle on the first monitor. Each paint of the overlay under the pointer is logged with
// the pick pixel it showed.

#include <QRect>

struct LoupeFigures {
    int moves = 0;           // pointer moves sent
    double movingMs = 0;     // from the first move sent to the last
    int reached = 0;         // moves that reached the overlay, after Qt's merging
    int repaints = 0;        // paints of the overlay from the first move on
    int mostInAFrame = 0;    // the most paints within any one frame's time
    double leastGapMs = 0;   // the shortest time between two paints
    double lastPaintMs = 0;  // from the last move sent to its position painted
    double frameMs = 0;      // the frame the pick follows at: the screen's refresh
};

LoupeFigures FollowThePointer(QRect monitor);
