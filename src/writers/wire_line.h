#pragma once
// The wire line shared by the .ANT model files: 1, the two ends x1 y1 z1
// x2 y2 z2 in inches and the wire diameter, each in free format, nothing between.
#include "format/channel.h"

namespace veldar {

struct Point {
    float x, y, z;
};

inline void wire_line(Channel& out, Point a, Point b, float diameter) {
    out.number(1).number(a.x).number(a.y).number(a.z).number(b.x).number(b.y).number(b.z).number(diameter).end_line();
}

}  // namespace veldar
