#pragma once
// The head of a variable-speed circulating pump in each of its seven regulation modes, the head
// the network asks when only a share of its emitters is open, the flow at which the two meet, and
// the meeting point of two straight lines. Flows in l/h, heads in DaPa. No state, no drawing: the
// pump curve window gives them its nominal point and draws what they return.
#include <string_view>

// The modes, by their position in the window's list.
constexpr int NombreModesRégulation = 7;

// The text of a mode in the list and the tooltip its choice gives the list; "" outside 0 to 6.
std::string_view TexteModeRégulation(int mode);
std::string_view InfoBulleModeRégulation(int mode);

// The pump's head at flow q in a mode, with the modulation ratio r (the share of the nominal
// head that modes 1 to 3 keep at zero flow) and the nominal point (qn, hn). A nominal flow of 0
// or less counts as 1 l/h. Every mode is held up by the floor 0.7 · r · hn.
double HM_PompeSelonRegul(double q, int mode, double r, double qn, double hn);

// The sampled flow (qn / 80, 2 · qn / 80 ... up to 1.3 · qn) at which the pump head of the mode
// comes closest to the network head kf · Q²; among equal gaps the smallest flow; 0 when every gap
// is 999 999 DaPa or more, or when qn is not a positive finite number.
double TrouverIntersection(int mode, double r, double kf, double qn, double hn);

struct PointPlan {
    double x = 0;
    double y = 0;
};

// The point where the line through (x1, y1) and (x2, y2) meets the line through (x3, y3) and
// (x4, y4). A vertical first line with a horizontal second line gives (x1, y4) exactly; a vertical
// line is otherwise moved by 0.00001 and parallel lines divide by 0.00001 (a very large point).
PointPlan PointIntersectionLignes(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4);

// One load share of the network: its coefficient kf = k / f^1.5 (k = hn / qn²), the theoretical
// point (f · qn on that curve) and the real operating point (where the pump curve meets it).
struct PointsFonctionnement {
    double k = 0;
    double kf = 0;
    double Qt = 0, Ht = 0;  // theoretical point
    double Qr = 0, Hr = 0;  // real point
};
PointsFonctionnement CalculePointsFonctionnement(double f, int mode, double r, double qn, double hn);
