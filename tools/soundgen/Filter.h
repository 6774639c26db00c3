// Simple filters: a two-pole biquad (low-pass, high-pass, band-pass) for one channel.
#pragma once

namespace soundgen {

/// The responses a biquad can have.
enum class FilterType { LowPass, HighPass, BandPass };

/// A second-order filter (RBJ cookbook coefficients), one channel of state.
class Biquad {
public:
    /// A filter of `type` at `hz` with quality `q` (0.707 is the flattest pass band).
    Biquad(FilterType type, double hz, double q = 0.7071);

    /// Moves the corner frequency, keeping the state (for sweeps).
    void Tune(double hz);
    /// Filters one sample.
    float Process(float x);

private:
    FilterType type = FilterType::LowPass;
    double q = 0.7071;
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

} // namespace soundgen
