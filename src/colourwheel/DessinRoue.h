#pragma once
// What the colour wheel control asks of its drawing: the wheel bitmap and its rendering, the
// shade bar, and the slider beside it. The control decides when (it holds the gating flags and
// the deferred-redraw timer); an implementation does the work on the control's state.

class DessinRoue {
public:
    virtual ~DessinRoue() = default;

    // Sizes the wheel bitmap to the wheel picture, finds the disc and its rim; nothing when the
    // bitmap is already prepared for this size.
    virtual void PrepareWheel() = 0;
    // The per-pixel values and the base image. Called only once the control is ready.
    virtual void ComputeWheel() = 0;
    // Composes the displayed wheel and shows it. Called only when drawing is allowed (ready,
    // redraw on, no forced update under way).
    virtual void DrawWheel() = 0;
    // Repaints the shade bar. Called only when drawing is allowed.
    virtual void DrawShades() = 0;
    // Redraws the slider's pointer at the slider position.
    virtual void DrawSlider() = 0;
    // The slider's range, pointer sizes, colour and width, and its first drawing.
    virtual void InitSlider() = 0;
    // The slider position has changed: its value goes to the selection parameter.
    virtual void ApplySliderPosition() = 0;
};
