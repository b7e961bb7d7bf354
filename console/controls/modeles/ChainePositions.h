// A doubly linked chain of positions: the list grid keeps the display order
// of its columns in one, each link carrying a value of the caller's (the
// column's description). Positions count from 1 at the first link. The chain
// owns the links inserted into it; a link taken out (Detacher, Extraire) is
// handed back to the caller. No toolkit; any thread, one chain per thread.
#pragma once

#include <cstdint>
#include <memory>

namespace tessaron {

struct TMaillon {
  // The caller's value; the chain never reads it.
  void* Valeur = nullptr;
  TMaillon* Suivant = nullptr;
  TMaillon* Precedent = nullptr;
};

// The chain's header: its first and last links, owned.
struct TChaine {
  TMaillon* Premier = nullptr;
  TMaillon* Dernier = nullptr;

  TChaine() = default;
  TChaine(const TChaine&) = delete;
  TChaine& operator=(const TChaine&) = delete;
  // Frees every link still in the chain.
  ~TChaine();
};

// A new empty chain.
std::unique_ptr<TChaine> CreerChaine();
// Frees the chain and all its links; AChaine becomes nil. Nothing when nil.
void LibererChaine(std::unique_ptr<TChaine>& AChaine);

// A new link, all fields empty.
std::unique_ptr<TMaillon> CreerMaillon();
// Detaches and frees a link of AChaine; a link outside it is its holder's and
// is left alone. Nothing for nil.
void LibererMaillon(TMaillon* AMaillon, TChaine* AChaine);

// Whether AMaillon is a link of AChaine (false for nil).
bool Contient(const TMaillon* AMaillon, const TChaine* AChaine);
// Takes AMaillon out of AChaine: its neighbours are joined, the header moved
// when it was first or last, its own links cleared; the caller owns it then.
// Nil when it is not in the chain (nothing changes).
[[nodiscard]] std::unique_ptr<TMaillon> Detacher(TMaillon* AMaillon, TChaine& AChaine);
// Inserts AMaillon before the link at APosition; at position 1 (or below) or
// into an empty chain it becomes the first; beyond the last link it is
// appended. Returns the link, now the chain's.
TMaillon* Inserer(std::unique_ptr<TMaillon> AMaillon, int32_t APosition, TChaine& AChaine);
// Detaches and hands over the link at APosition; nil when there is none.
[[nodiscard]] std::unique_ptr<TMaillon> Extraire(int32_t APosition, TChaine& AChaine);

// The link's position from 1; 0 when it is not in the chain.
int32_t PositionMaillon(const TMaillon* AMaillon, const TChaine* AChaine);
// The link at APosition, nil when there is none.
TMaillon* MaillonA(int32_t APosition, const TChaine* AChaine);
int32_t NombreMaillons(const TChaine* AChaine);

}  // namespace tessaron
