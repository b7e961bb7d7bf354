/*
 * Keeps a doubly linked chain consistent from both ends: insertion and removal rewire the
 * neighbours and the header together. Positions are not stored but counted by walking from
 * Premier, so a lookup takes time in proportion to the chain's length. Extraire finds a link by
 * position and passes it to Detacher, which confirms membership through Contient and
 * PositionMaillon before touching a pointer. Ownership passes from unique_ptr to raw pointers in
 * Inserer and back again in Detacher.
 */
#include "console/controls/modeles/ChainePositions.h"

namespace tessaron {

TChaine::~TChaine() {
  while (Premier != nullptr) {
    TMaillon* LMaillon = Premier;
    // Premier moves on before the delete, since Suivant cannot be read from a freed link.
    Premier = LMaillon->Suivant;
    delete LMaillon;
  }
  Dernier = nullptr;
}

std::unique_ptr<TChaine> CreerChaine() {
  return std::make_unique<TChaine>();
}

void LibererChaine(std::unique_ptr<TChaine>& AChaine) {
  AChaine.reset();
}

std::unique_ptr<TMaillon> CreerMaillon() {
  return std::make_unique<TMaillon>();
}

void LibererMaillon(TMaillon* AMaillon, TChaine* AChaine) {
  if (AMaillon == nullptr || AChaine == nullptr) return;
  // The detached link dies with the returned owner.
  (void)Detacher(AMaillon, *AChaine);
}

bool Contient(const TMaillon* AMaillon, const TChaine* AChaine) {
  return PositionMaillon(AMaillon, AChaine) > 0;
}

std::unique_ptr<TMaillon> Detacher(TMaillon* AMaillon, TChaine& AChaine) {
  // Without the membership test, a link of another chain would have its neighbours rewired there
  // while that chain's header stayed unchanged.
  if (AMaillon == nullptr || !Contient(AMaillon, &AChaine)) return nullptr;
  if (AMaillon->Precedent != nullptr) AMaillon->Precedent->Suivant = AMaillon->Suivant;
  if (AMaillon->Suivant != nullptr) AMaillon->Suivant->Precedent = AMaillon->Precedent;
  if (AChaine.Premier == AMaillon) AChaine.Premier = AMaillon->Suivant;
  if (AChaine.Dernier == AMaillon) AChaine.Dernier = AMaillon->Precedent;
  // Cleared last: the steps above still read both fields.
  AMaillon->Suivant = nullptr;
  AMaillon->Precedent = nullptr;
  return std::unique_ptr<TMaillon>(AMaillon);
}

TMaillon* Inserer(std::unique_ptr<TMaillon> AMaillon, int32_t APosition, TChaine& AChaine) {
  if (!AMaillon) return nullptr;
  TMaillon* LMaillon = AMaillon.release();
  LMaillon->Suivant = nullptr;
  LMaillon->Precedent = nullptr;
  if (AChaine.Premier == nullptr) {
    AChaine.Premier = AChaine.Dernier = LMaillon;
    return LMaillon;
  }
  // In a chain A, B, C, position 2 gives B, so the new link goes between A and B; position 4 gives
  // none and the link is appended.
  TMaillon* LApres = APosition <= 1 ? AChaine.Premier : MaillonA(APosition, &AChaine);
  if (LApres == nullptr) {
    LMaillon->Precedent = AChaine.Dernier;
    AChaine.Dernier->Suivant = LMaillon;
    AChaine.Dernier = LMaillon;
    return LMaillon;
  }
  LMaillon->Suivant = LApres;
  LMaillon->Precedent = LApres->Precedent;
  if (LApres->Precedent != nullptr) {
    LApres->Precedent->Suivant = LMaillon;
  } else {
    AChaine.Premier = LMaillon;
  }
  // Overwritten last, because the steps above need the old predecessor.
  LApres->Precedent = LMaillon;
  return LMaillon;
}

std::unique_ptr<TMaillon> Extraire(int32_t APosition, TChaine& AChaine) {
  TMaillon* LMaillon = MaillonA(APosition, &AChaine);
  if (LMaillon == nullptr) return nullptr;
  return Detacher(LMaillon, AChaine);
}

int32_t PositionMaillon(const TMaillon* AMaillon, const TChaine* AChaine) {
  if (AMaillon == nullptr || AChaine == nullptr) return 0;
  int32_t LPosition = 1;
  for (const TMaillon* LCourant = AChaine->Premier; LCourant != nullptr;
       LCourant = LCourant->Suivant, ++LPosition) {
    if (LCourant == AMaillon) return LPosition;
  }
  return 0;
}

TMaillon* MaillonA(int32_t APosition, const TChaine* AChaine) {
  if (AChaine == nullptr || APosition < 1) return nullptr;
  TMaillon* LCourant = AChaine->Premier;
  for (int32_t i = 1; LCourant != nullptr && i < APosition; ++i) LCourant = LCourant->Suivant;
  return LCourant;
}

int32_t NombreMaillons(const TChaine* AChaine) {
  if (AChaine == nullptr) return 0;
  int32_t LNombre = 0;
  for (const TMaillon* LCourant = AChaine->Premier; LCourant != nullptr;
       LCourant = LCourant->Suivant)
    ++LNombre;
  return LNombre;
}

}  // namespace tessaron
