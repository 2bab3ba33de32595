#pragma once
// The longest element from the lowest frequency: a thin element (length to
// diameter 105 or more) is 2 % longer than the 5904 / F1 inch reference, a
// thick one (below 85 with the reference length) 2 % shorter.
namespace veldar {

// L(1) in inches for F1 in MHz and the average element diameter DIA in
// inches. Each ratio test divides the length just stored by DIA and compares
// the quotient unrounded; DIA = 0 is the run-time failure.
float longest_element(float F1, float DIA);

}  // namespace veldar
