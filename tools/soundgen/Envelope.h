// ADSR envelopes: attack, decay to a sustain level, and a release that ends exactly at zero.
#pragma once

namespace soundgen {

/// Attack, decay, sustain, release. Times in seconds; the sustain is a level in [0, 1].
struct Adsr {
    double attack = 0.01;
    double decay = 0.1;
    float sustain = 0.7f;
    double release = 0.2;

    /// The level `t` seconds after the note starts, for a key held `gate` seconds.
    float Level(double t, double gate) const;
    /// Seconds from the start until the level is back at zero for a key held `gate` seconds.
    double Length(double gate) const { return gate + release; }
};

/// Exponential decay with time constant `tau` seconds, multiplied by a short linear attack: percussive notes.
float Strike(double t, double attack, double tau);

} // namespace soundgen
