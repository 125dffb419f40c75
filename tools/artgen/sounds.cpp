// The five sound clips, synthesized: short, soft, peaks well under full scale.
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace pikto::art {
namespace {

constexpr int kRate = 44100;

struct Note {
  double start;      // seconds
  double length;     // seconds
  double freq;       // Hz
  double gain;       // 0..1
  double decay;      // exponential decay rate per second
  double harmonic;   // weight of the octave overtone
  double glide = 0;  // frequency change per second (Hz/s)
};

std::vector<double> render(const std::vector<Note>& notes, double total) {
  std::vector<double> out(static_cast<size_t>(total * kRate), 0.0);
  for (const auto& n : notes) {
    size_t first = static_cast<size_t>(n.start * kRate);
    size_t count = static_cast<size_t>(n.length * kRate);
    double phase = 0, phase2 = 0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
      double t = static_cast<double>(i) / kRate;
      double f = n.freq + n.glide * t;
      phase += 2 * M_PI * f / kRate;
      phase2 += 2 * M_PI * 2 * f / kRate;
      double attack = std::min(1.0, t / 0.004);
      double release = std::min(1.0, (n.length - t) / 0.02);
      double env = attack * std::max(0.0, release) * std::exp(-n.decay * t);
      out[first + i] += n.gain * env * (std::sin(phase) + n.harmonic * std::sin(phase2));
    }
  }
  return out;
}

void writeWav(const std::string& path, std::vector<double> samples, double peak) {
  double top = 1e-9;
  for (double s : samples) top = std::max(top, std::abs(s));
  for (double& s : samples) s *= peak / top;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](uint16_t v) {
    f.put(static_cast<char>(v & 0xff));
    f.put(static_cast<char>(v >> 8));
  };
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  for (double s : samples) {
    auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
    u16(static_cast<uint16_t>(v));
  }
  if (!f) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void writeSounds(const std::string& outDir) {
  const std::string dir = outDir + "/assets/sound/";
  std::filesystem::create_directories(dir);
  // A key drops into its slot: a bright wooden tap.
  writeWav(dir + "key.wav", render({{0, 0.09, 1320, 1, 45, 0.3}, {0, 0.05, 660, 0.5, 70, 0}}, 0.1), 0.6);
  // A key goes back home: a softer, lower tap.
  writeWav(dir + "letter.wav", render({{0, 0.09, 880, 1, 45, 0.2, -900}, {0, 0.05, 440, 0.4, 70, 0}}, 0.1),
           0.5);
  // A wrong answer: two low, falling tones.
  writeWav(dir + "error.wav",
           render({{0, 0.16, 330, 1, 8, 0.35, -120}, {0.15, 0.26, 247, 1, 7, 0.35, -100}}, 0.42), 0.55);
  // A right answer: a rising major arpeggio with a held top note.
  writeWav(dir + "win.wav",
           render({{0, 0.3, 523.25, 0.9, 6, 0.25},
                   {0.1, 0.3, 659.25, 0.9, 6, 0.25},
                   {0.2, 0.3, 783.99, 0.9, 6, 0.25},
                   {0.3, 0.6, 1046.5, 1, 4, 0.2},
                   {0.3, 0.6, 523.25, 0.4, 4, 0.1}},
                  0.92),
           0.6);
  // Coins: two quick bright pings.
  writeWav(dir + "coin.wav", render({{0, 0.1, 1975.5, 0.8, 25, 0.15}, {0.07, 0.35, 2637, 1, 10, 0.15}}, 0.43),
           0.5);
}

}  // namespace pikto::art
