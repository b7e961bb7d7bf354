// The place arithmetic of the class councils, in signed 64 bits: the
// stretches of a session that the grid's free half-days take, a council's
// place when its session's dates move, and a council's place and length in
// another session.
#pragma once

#include <cstdint>
#include <vector>

namespace tessaron {

class TBaseXiSco;
struct TypeSessionConseil;

// Session places [Debut, Fin].
struct TPlagePlaces {
  int64_t Debut = 0;
  int64_t Fin = 0;
  friend bool operator==(const TPlagePlaces&, const TPlagePlaces&) = default;
};

// The stretches a new council of the session may not take: on each worked
// day of the grid from the session's first to its last day, the free
// morning, the free afternoon and, beside them, the lunch break, in day
// order. Empty stretches are left out.
std::vector<TPlagePlaces> PlagesDemiJoursLibres(TBaseXiSco* ABase,
                                                const TypeSessionConseil& ASession);

// The place of a council at APlace once the session's first day moves by
// ADebut days and its last by AFin (the session as stored before the move);
// -1 when the council's day is no longer in the session.
int64_t DeplacerPlace(uint32_t APlace, int64_t ADebut, int64_t AFin,
                      const TypeSessionConseil& ASession);

// A council's length in the target session: scaled by the places per
// sequence, 0 made the target's default, at most the target's day.
uint32_t DureeDansSession(uint32_t ADuree, const TypeSessionConseil& ASource,
                          const TypeSessionConseil& ACible);

// The same day and the same time of day in the target session, the offset
// in the day scaled as the length is; -1 when ADuree places from there do
// not fit in the target's day or its days.
int64_t PlaceDansSession(uint32_t APlace, uint32_t ADuree, const TypeSessionConseil& ASource,
                         const TypeSessionConseil& ACible);

}  // namespace tessaron
